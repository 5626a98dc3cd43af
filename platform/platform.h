#pragma once

// All that a game uses of the platform, apart from the outside services.
#include <fmt/format.h>

#include "platform/animation/animator.h"
#include "platform/animation/clip.h"
#include "platform/animation/tween.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/physics/physics_2d.h"
#include "platform/physics/physics_3d.h"
#include "platform/render/camera.h"
#include "platform/render/particles.h"
#include "platform/render/renderers.h"
#include "platform/scene/containers.h"
#include "platform/scene/per_run.h"
#include "platform/scene/random.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "platform/services/log.h"
#include "platform/storage/config.h"
#include "platform/storage/prefs.h"
#include "platform/ui/widgets.h"
