/*
 * Breaks a text into lines, finds the size at which they fit the Rect, and paints them letter by
 * letter. Fit is the centre: it calls BreakLines at ever smaller sizes, and Place and PaintLines
 * work from the Layout that it gives. Nothing is stored, so painting, bounds and IsCutShort each
 * work it out again from the present fields. Widths of characters and lines are in ems, while a
 * Layout's width is already in the object's units.
 */
#include "platform/ui/text.h"

#include "platform/render/font.h"
#include "platform/ui/canvas.h"

namespace tapyard {
namespace {

float AdvanceAt(std::u32string_view line, size_t at) {
  // The font is told the next character too, and gets 0 at the end of the line.
  return Font::Get().Advance(line[at], at + 1 < line.size() ? line[at + 1] : 0);
}

float WidthOf(std::u32string_view line) {
  float width = 0;
  for (size_t at = 0; at < line.size(); ++at) width += AdvanceAt(line, at);
  return width;
}

// How many characters fit in that many ems; at least one.
size_t Fitting(std::u32string_view line, float room) {
  // The small tolerance keeps rounding from breaking a line that just fits.
  size_t count = 0;
  while (count < line.size() && (room -= AdvanceAt(line, count)) >= -1e-3f) ++count;
  // Wrap needs at least one, or it would never get on in a room narrower than a letter.
  return std::max<size_t>(count, 1);
}

void Wrap(std::u32string_view paragraph, float room, std::vector<std::u32string>& lines) {
  // An empty paragraph skips the loop and still adds its one empty line, so blank lines in the
  // text survive.
  for (size_t count; (count = Fitting(paragraph, room)) < paragraph.size();) {
    // The search includes the first character that does not fit, so a word that ends right at the
    // edge stays: with room for 2, "ab cd" gives "ab" and "cd". Without a blank the word itself is
    // split.
    size_t blank = paragraph.rfind(' ', count);
    lines.emplace_back(paragraph.substr(0, blank == paragraph.npos ? count : blank));
    paragraph.remove_prefix(blank == paragraph.npos ? count : blank + 1);
  }
  lines.emplace_back(paragraph);
}

float Leaning(Align align) { return align == Align::Left ? 0 : align == Align::Centre ? 0.5f : 1; }

}  // namespace

Text::Text(std::string text, float size, Color color, Align align)
    : text(std::move(text)), size(size), align(align) {
  this->color = color;
  Font::Get().Expect(this->text);
}

Text::Layout Text::BreakLines(float em, float room) const {
  constexpr size_t kLongest = 4000;
  Layout layout{.lines = {}, .em = em};
  // Limited in bytes, before decoding, to bound the work that is done at every size tried.
  std::u32string all = DecodeUtf8(std::string_view(text).substr(0, kLongest));
  for (size_t start = 0, end = 0; end != all.npos; start = end + 1) {
    end = all.find('\n', start);
    // Without wrapping the room is practically endless, so only line ends break the text.
    Wrap(std::u32string_view(all).substr(start, end - start), wraps && room > 0 ? room / em : 1e9f, layout.lines);
  }
  for (const auto& line : layout.lines) layout.width = std::max(layout.width, WidthOf(line) * em);
  return layout;
}

Text::Layout Text::Fit() const {
  const Rect* rect = Rect::Of(Owner());
  Vec2 room = rect ? rect->size : Vec2(0);
  Layout layout = BreakLines(size, room.x);
  // Without a Rect there is nothing to fit into, so the text keeps its full size.
  if (room.x <= 0) return layout;
  // Forgives a quarter of a line: at 40 a line, a height of 70 already counts as two lines. One
  // line is always allowed.
  auto mostLines = [&] { return size_t(std::max(1.f, room.y / (layout.em * lineHeight) + 0.25f)); };
  // Each step takes 6 percent off and breaks the lines again, since smaller letters wrap
  // elsewhere. From 32 with a smallest of 0.5 it stops near 16.2, as the next step would pass 16.
  auto fits = [&] { return layout.width <= room.x + 0.1f && layout.lines.size() <= mostLines(); };
  while (!fits() && layout.em * 0.94f >= size * Smallest()) layout = BreakLines(layout.em * 0.94f, room.x);
  if (fits()) return layout;
  layout.cut = true;
  layout.lines.resize(std::min(layout.lines.size(), mostLines()));
  // One em is held back for the dots.
  for (auto& line : layout.lines)
    if (WidthOf(line) * layout.em > room.x + 0.1f)
      line = line.substr(0, Fitting(line, room.x / layout.em - 1)) + U"...";
  layout.width = std::min(layout.width, room.x);
  return layout;
}

float Text::Smallest() const {
  constexpr float kTiniest = 0.01f;
  return std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }) ? kTiniest : smallest;
}

Area Text::Place(const Layout& layout) const {
  const Rect* rect = Rect::Of(Owner());
  Area room = rect ? rect->Local() : Area{};
  Vec2 block(layout.width, float(layout.lines.size()) * layout.em * lineHeight);
  // Shares out the spare room: 100 units to spare put the block 0, 50 or 100 from the left.
  // Upright it is always centred.
  Vec2 corner = room.min + (room.Size() - block) * Vec2(Leaning(align), 0.5f);
  return {corner, corner + block};
}

Bounds Text::LocalBounds() const {
  Area area = Place(Fit());
  return {{area.min, 0}, {area.max, 0}};
}

void Text::PaintLines(Painter& painter, const Layout& layout, Vec2 offset, Color paint, float edge) const {
  Area block = Place(layout);
  // The first baseline; the others follow one line height apart.
  float baseline = block.max.y - (lineHeight / 2 + Font::kMiddle) * layout.em;
  for (const std::u32string& line : layout.lines) {
    Vec2 pen = offset + Vec2(block.min.x + (layout.width - WidthOf(line) * layout.em) * Leaning(align), baseline);
    // The pen moves in the loop's own step, so a blank, which paints nothing, still takes its
    // width.
    for (size_t at = 0; at < line.size(); pen.x += AdvanceAt(line, at++) * layout.em) {
      const Font::Glyph& glyph = Font::Get().GlyphOf(line[at]);
      if (glyph.area.IsEmpty()) continue;
      painter.Letter({pen + glyph.area.min * layout.em, pen + glyph.area.max * layout.em}, glyph.inAtlas, paint,
                     edge);
    }
    baseline -= lineHeight * layout.em;
  }
}

void Text::Paint(Painter& painter) const {
  constexpr float kEdge = 0.49f, kOutlineEdge = 0.17f, kShadowDrop = 0.06f;
  if (text.empty() || size <= 0) return;
  Layout layout = Fit();
  if (!painter.Sees(Place(layout))) return;
  // The shadow and the outline have colours of their own, so the text's colour gives way to white
  // and only its alpha stays, which lets them fade along. The old tint comes back before the
  // letters are painted on top.
  Color tint = painter.Retint(WithAlpha(kWhite, painter.Tint().a));
  if (shadow.a > 0)
    PaintLines(painter, layout, {0, -kShadowDrop * layout.em}, shadow, outline.a > 0 ? kOutlineEdge : kEdge);
  if (outline.a > 0) PaintLines(painter, layout, {}, outline, kOutlineEdge);
  painter.Retint(tint);
  PaintLines(painter, layout, {}, kWhite, kEdge);
}

}  // namespace tapyard
