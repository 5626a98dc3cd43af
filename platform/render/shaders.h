/*
 * Holds two pairs of GLSL stages: a flat pair for geometry that arrives already placed on the
 * screen, and a mesh pair that places, lights, bends and fogs it. The stages of a pair share their
 * outputs and inputs by name and type, so a change to one needs the same in the other; `uv` has
 * three parts in the flat pair and two in the mesh pair.
 */
#pragma once

// The shaders' sources. Each is compiled after a header that sets the version and its switches.
namespace tapyard::shaders {

// `place.xy` is the spot in the picture; `place.z` matters only to LETTERS, as the level of a
// letter's edge.
inline constexpr const char* kFlatVertex = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec3 place;
layout(location = 2) in vec4 paint;
out vec3 uv;
out vec4 color;
void main() {
  gl_Position = position;
  uv = place;
  color = paint;
})";

// Dividing by the gradient turns the texture's value into a distance in pixels, so an edge stays
// equally soft at any scale: on the edge itself `inside` is 0 and the coverage 0.5. The floor of
// 0.001 prevents a division by zero where the texture is even.
inline constexpr const char* kFlatFragment = R"(
uniform highp sampler2D picture;
uniform vec2 split;
in vec3 uv;
in vec4 color;
out vec4 result;
void main() {
#if defined(LETTERS)
  float inside = texture(picture, uv.xy).r - uv.z;
  float pixel = max(length(vec2(dFdx(inside), dFdy(inside))), 0.001);
  result = color * clamp(inside / pixel * 0.85 + 0.5, 0.0, 1.0);
#elif defined(PICTURE)
  result = color * texture(picture, uv.xy, -0.35);
#elif defined(SPLIT)
  result = vec4(texture(picture, uv.xy - split).r, texture(picture, uv.xy).g, texture(picture, uv.xy + split).b, 1.0);
#else
  result = color;
#endif
})";

// Light is worked out at the corners, because filling pixels is what costs most without a graphics card.
inline constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 place;
layout(location = 3) in vec4 paint;
uniform mat4 model, viewProjection;
uniform mat3 normalMatrix;
uniform vec4 eye, ahead, tint, tiling;
uniform vec3 toLight, light, skyLight, groundLight, emission;
uniform vec2 bend, fogRange, finish;
out vec4 color;
out vec4 glowAndFog;
out vec2 uv;
void main() {
  vec4 world = model * vec4(position, 1.0);
  float distance = dot(ahead, world);
  gl_Position = viewProjection * (world + vec4(bend * distance * distance, 0.0, 0.0));

  vec3 facing = normalMatrix * normal;
  facing /= max(length(facing), 1e-20);
  vec3 toEye = normalize(eye.xyz - world.xyz * eye.w);
  vec3 lighting = mix(groundLight, skyLight, facing.y * 0.5 + 0.5) + light * max(dot(facing, toLight), 0.0);
  float highlight = pow(max(dot(facing, normalize(toLight + toEye)), 0.0), 20.0);
  color = paint * tint * vec4(mix(vec3(1.0), lighting, finish.x), 1.0);
  glowAndFog = vec4(emission + highlight * finish.y, (distance - fogRange.x) * fogRange.y);
  uv = place * tiling.xy + tiling.zw;
})";

// Colour leaves multiplied by its alpha, so glow and fog are scaled by it too: at alpha 0.5, full
// fog gives half of `fog.rgb`. `fog.a` scales the alpha alone.
inline constexpr const char* kMeshFragment = R"(
uniform highp sampler2D picture;
uniform vec4 fog;
in vec4 color;
in vec4 glowAndFog;
in vec2 uv;
out vec4 result;
void main() {
  vec4 surface = vec4(color.rgb * color.a, color.a);
#ifdef PICTURE
  surface *= texture(picture, uv);
#endif
  vec3 lit = surface.rgb + glowAndFog.rgb * surface.a;
  result = vec4(mix(lit, fog.rgb * surface.a, clamp(glowAndFog.a, 0.0, 1.0)), surface.a * fog.a);
})";

}  // namespace tapyard::shaders
