#include "games/sling_flight/tutorial.h"

#include "games/sling_flight/menus.h"
#include "games/sling_flight/scenes/scenes.h"
#include "kit/theme.h"

namespace tapyard::sling_flight {
namespace {

// The pages show an approach, a swing of a turn and a bit, and the release. Their y runs downward.
constexpr int kPages = 52, kPressPage = 9, kReleasePage = 41;
constexpr Vec2 kPlanet{190, 230};
constexpr float kRadius = 100, kDegreesPerPage = 12;

Vec2 ShipAt(float page) {
  float held = std::clamp<float>(page, kPressPage, kReleasePage), angle = (kPressPage - held) * kDegreesPerPage;
  return kPlanet +
         kRadius * (Direction(angle) + Direction(angle - 90) * glm::radians(kDegreesPerPage) * (page - held));
}

std::string DrawTether(Vec2 ship) {
  std::string svg = fmt::format(R"(<path d="M{} {}L{} {}" stroke="#bff6ff" stroke-width="4"/>)", kPlanet.x,
                                kPlanet.y, ship.x, ship.y);
  for (float angle = 0; angle < 360; angle += 12) {
    Vec2 dot = kPlanet + kRadius * Direction(angle);
    svg += fmt::format(R"(<circle cx="{:.1f}" cy="{:.1f}" r="3" fill="#d9dcff"/>)", dot.x, dot.y);
  }
  return svg;
}

std::string DrawShip(float page) {
  std::string svg;
  for (float age = 6; age > 0.9f; age -= 0.25f) {
    Vec2 puff = ShipAt(page - age);
    svg += fmt::format(R"(<circle cx="{:.1f}" cy="{:.1f}" r="{}" fill="#ff9a4d"/>)", puff.x, puff.y, 8 - age);
  }
  Vec2 ship = ShipAt(page);
  return svg + fmt::format(R"svg(<g transform="translate({:.1f} {:.1f}) rotate({:.1f})">)svg"
                           R"(<path d="M28 0L-22 22L-13 0L-22 -22Z" fill="#fff8ec"/>)"
                           R"(<ellipse cx="4" rx="9" ry="5" fill="#4d8dff"/></g>)",
                           ship.x, ship.y, AngleOf(ShipAt(page + 0.1f) - ship));
}

std::string DrawFinger(bool held) {
  return fmt::format(
      R"(<circle cx="404" cy="250" r="{}" fill="#ffc845" opacity="{}"/>)"
      R"svg(<g transform="translate(404 {}) scale({})"><path fill="#fff8ec" stroke="#23224a" stroke-width="3" )svg"
      R"(d="M-12 0a12 12 0 0 1 24 0v30q14 -8 20 4q14 -5 18 7q14 -2 14 14v25q0 32 -34 32h-10q-18 0 -28 -16l-24 -36)"
      R"(q8 -16 24 2l-4 -4z"/></g>)",
      held ? 38 : 22, held ? 0.9 : 0.2, held ? 250 : 296, held ? 0.9 : 1);
}

Picture DrawPage(int page, std::string svg) {
  bool held = page >= kPressPage && page < kReleasePage;
  svg.insert(svg.rfind("</svg>"),
             (held ? DrawTether(ShipAt(float(page))) : "") + DrawShip(float(page)) + DrawFinger(held));
  return Picture::FromSvg(fmt::format("sling_flight/tutorial/{:02}", page), std::move(svg));
}

}  // namespace

void BuildTutorialCanvas(Object& canvas) {
  canvas.Add<Rect>(kScreenSize);
  canvas.Add<Canvas>(kit::kPanelOrder + 1);
  auto& tutorial = canvas.Add<Aerl_TutorialCanvas>();
  tutorial.tutorialCavas = canvas;
  tutorial.tutorialFadeGroup = canvas.Add<Group>();
  SetShown(*tutorial.tutorialFadeGroup, false);
  tutorial.tutVideoFPS = 20;
  std::string ground = ReadAsset("sling_flight/tutorial.svg");
  for (int page = 0; page < kPages; ++page) tutorial.tutorialSprites.push_back(DrawPage(page, ground));

  kit::Panel panel = kit::AddPanel(canvas, "Panel", "How to fly", 880, {0, 60});
  panel.root.SetActive(true);
  tutorial.tutVideoImageSlot = AddPicture(panel.card, "Page", tutorial.tutorialSprites[0], {0, 96}, {504, 420});
  tutorial.tutVideoImageSlot->radius = 28;
  kit::AddParagraph(panel.card,
                    "Hold to swing round a planet.\nLet go to fly straight on.\nAvoid the planets and fences!",
                    -198, 3);
  AddButton(panel.card, "GotIt", "Got it", panel.mainButton, kit::kWideButton)
      .Calls([] { Aerl_UIManager::Instance()->PlayButtonClickedSound(); })
      .Calls(tutorial, &Aerl_TutorialCanvas::GotItButtonPressed);
}

}  // namespace tapyard::sling_flight
