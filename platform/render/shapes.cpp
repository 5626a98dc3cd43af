// The shapes that mesh.h offers.
#include <numeric>

#include "platform/render/mesh.h"

namespace tapyard {
namespace {

// In degrees. A bevel's two steps turn by 45 at a time and so shade as one curve, while the 90 of
// a plain slab's edge stays hard.
constexpr float kSharpCorner = 50;

struct ProfilePoint {
  Vec2 position, normal;
};

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// A sharp corner comes out twice, once for each side.
std::vector<ProfilePoint> WithNormals(const std::vector<Vec2>& line) {
  // The line's direction turned a quarter clockwise, so the outside has to lie on its right: from
  // (1, -1) up to (1, 1) gives (1, 0).
  auto side = [&](size_t from) {
    return Normalized(Vec2(line[from + 1].y - line[from].y, line[from].x - line[from + 1].x));
  };
  bool closed = glm::distance(line.front(), line.back()) < 1e-5f;
  size_t last = line.size() - 1;
  std::vector<ProfilePoint> points;
  for (size_t at = 0; at <= last; ++at) {
    // The last point of a closed line repeats the first, so both look across the seam and get the
    // same normal. An open line's end uses its one side twice, which makes no corner.
    Vec2 before = side(at > 0   ? at - 1
                       : closed ? last - 1
                                : 0),
         after = side(at < last ? at
                      : closed  ? 0
                                : last - 1);
    if (AngleBetween({before, 0}, {after, 0}) <= kSharpCorner) {
      points.push_back({line[at], Normalized(before + after)});
      continue;
    }
    // At a sharp seam the first point gives only the side after it and the last only the side
    // before it; together they make the pair.
    if (at > 0) points.push_back({line[at], before});
    if (at < last) points.push_back({line[at], after});
  }
  return points;
}

bool IsEar(const std::vector<Vec2>& outline, const std::vector<uint32_t>& left, Vec2 a, Vec2 b, Vec2 c) {
  // A straight corner counts as an ear too, so that points along an edge can be cut off.
  return Cross(b - a, c - b) >= 0 && std::none_of(left.begin(), left.end(), [&](uint32_t index) {
           Vec2 p = outline[index];
           return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                  Cross(a - c, p - c) >= 0;
         });
}

// A flat face in x and y, looking along z to the given side, from an anticlockwise outline.
Mesh Face(const std::vector<Vec2>& outline, float side) {
  Mesh mesh;
  for (Vec2 point : outline) mesh.vertices.push_back({{point, 0}, {0, 0, side}, {point.x + 0.5f, 0.5f - point.y}});
  std::vector<uint32_t> left(outline.size());
  std::iota(left.begin(), left.end(), 0);
  // Cuts off one ear at a time, so four points give two triangles. A whole pass without an ear
  // ends the loop, even if points are left.
  for (size_t at = 0; left.size() >= 3 && at < left.size(); ++at) {
    uint32_t a = left[(at + left.size() - 1) % left.size()], b = left[at], c = left[(at + 1) % left.size()];
    if (!IsEar(outline, left, outline[a], outline[b], outline[c])) continue;
    mesh.AddTriangle(a, b, c);
    left.erase(left.begin() + long(at));
    // The loop's increment wraps this to 0: cutting an ear can make one of a corner already passed
    // over.
    at = size_t(-1);
  }
  return mesh;
}

void AddArc(std::vector<Vec2>& line, Vec2 centre, float radius, float from, float to, int steps) {
  for (int step = 0; step <= steps; ++step)
    line.push_back(centre + radius * Direction(Lerp(from, to, float(step) / float(steps))));
}

// From the bottom of the inner edge, round the outside, to the top of the inner edge.
std::vector<Vec2> SlabProfile(float inner, float outer, float height, float bevel) {
  float top = height / 2;
  if (bevel <= 0) return {{inner, -top}, {outer, -top}, {outer, top}, {inner, top}};
  std::vector<Vec2> profile{{inner, -top}};
  // With outer 1, height 0.4 and bevel 0.1, this arc goes from (0.9, -0.2) to (1, -0.1).
  AddArc(profile, {outer - bevel, bevel - top}, bevel, -90, 0, 2);
  AddArc(profile, {outer - bevel, top - bevel}, bevel, 0, 90, 2);
  profile.push_back({inner, top});
  return profile;
}

void AddBoxSide(Mesh& mesh, Vec3 normal, Vec3 size, float radius, int steps) {
  // `up` must not be parallel to the normal, or the cross product would be zero. `core` is half
  // the size of the box left inside the rounding.
  Vec3 up = normal.y != 0 ? kForward : kUp, right = glm::cross(normal, up), core = size / 2.f - radius;
  std::vector<Vec2> stops;  // Which end of the side, and how far its rounding leans out.
  for (int step = steps; step >= 0; --step)
    stops.push_back({-1, step ? -std::tan(kPi / 4 * float(step) / float(steps)) : 0});
  // Mirrors the first half. Two steps lean by -1, -0.41, 0, 0, 0.41 and 1, in equal turns of 22.5
  // degrees; a lean of 1 is the 45 where the next side takes over.
  for (int step = steps; step >= 0; --step) stops.push_back(-stops[size_t(step)]);
  for (Vec2 row : stops) {
    for (Vec2 column : stops) {
      Vec3 out = Normalized(normal + right * column.y + up * row.y);
      Vec3 position = (normal + right * column.x + up * row.x) * core + out * radius;
      Vec2 uv(0.5f + glm::dot(position / size, right), 0.5f - glm::dot(position / size, up));
      mesh.vertices.push_back({position, out, uv});
    }
  }
  // Only the counts are passed, so this has to follow directly on the side's own vertices.
  mesh.AddGrid(int(stops.size()), int(stops.size()));
}

}  // namespace

Mesh Box(Vec3 size) { return RoundedBox(size, 0, 0); }

Mesh RoundedBox(Vec3 size, float radius, int steps) {
  Mesh mesh;
  // A larger radius would make the core negative and turn the sides inside out: a box 0.2 high
  // gets at most 0.1.
  radius = std::min({radius, size.x / 2, size.y / 2, size.z / 2});
  for (Vec3 normal : {kRight, -kRight, kUp, -kUp, kForward, -kForward})
    AddBoxSide(mesh, normal, size, radius, steps);
  return mesh;
}

Mesh Sphere(float radius, int sides) {
  std::vector<Vec2> profile;
  AddArc(profile, {0, 0}, radius, -90, 90, std::max(4, sides / 2));
  Mesh mesh = Lathe(profile, sides);
  // Round the origin the position gives the exact normal; the profile's ends would otherwise tilt
  // with their only side.
  for (Mesh::Vertex& vertex : mesh.vertices) vertex.normal = Normalized(vertex.position);
  return mesh;
}

Mesh Capsule(float radius, float height, int sides) {
  // Keeps the arcs apart when the height is no more than twice the radius, for a point given twice
  // would make a side without a direction.
  float reach = std::max(height / 2 - radius, 0.001f);
  std::vector<Vec2> profile;
  AddArc(profile, {0, -reach}, radius, -90, 0, std::max(2, sides / 4));
  AddArc(profile, {0, reach}, radius, 0, 90, std::max(2, sides / 4));
  return Lathe(profile, sides);
}

Mesh Cylinder(float radius, float height, int sides, float bevel) {
  return Lathe(SlabProfile(0, radius, height, bevel), sides);
}

Mesh Cone(float radius, float height, int sides, float topRadius) {
  std::vector<Vec2> profile{{0, -height / 2}, {radius, -height / 2}, {topRadius, height / 2}};
  // A pointed top already ends on the axis, so only a blunt one needs closing.
  if (topRadius > 0) profile.push_back({0, height / 2});
  return Lathe(profile, sides);
}

Mesh Torus(float radius, float thickness, int sides, int tubeSides) {
  std::vector<Vec2> profile;
  AddArc(profile, {radius, 0}, thickness / 2, 0, 360, tubeSides);
  return Lathe(profile, sides);
}

Mesh Plane(Vec2 size, int cells) {
  Mesh mesh;
  for (int row = 0; row <= cells; ++row) {
    for (int column = 0; column <= cells; ++column) {
      Vec2 uv = Vec2(column, row) / float(cells);
      mesh.vertices.push_back({{(uv.x - 0.5f) * size.x, 0, (0.5f - uv.y) * size.y}, kUp, uv});
    }
  }
  mesh.AddGrid(cells + 1, cells + 1);
  return mesh;
}

Mesh RingSector(float inner, float outer, float height, float fromYaw, float toYaw, float bevel) {
  std::vector<Vec2> section = SlabProfile(inner, outer, height, bevel), loop = section;
  // Coming back to the first point adds the inner wall. The end faces take `section`, without the
  // repeat.
  loop.push_back(section.front());
  // One side for each full 10 degrees, but at least two: 90 gives 9, and 15 gives 2.
  Mesh mesh = Lathe(loop, std::max(2, int((toYaw - fromYaw) / 10)), fromYaw, toYaw);
  if (toYaw - fromYaw >= 360) return mesh;
  // A face lies along x, which is yaw 90 in Lathe, hence the turn. The two look away from each
  // other, out of the sector.
  return mesh.Add(Face(section, 1).Turned(0, fromYaw - 90, 0)).Add(Face(section, -1).Turned(0, toYaw - 90, 0));
}

Mesh Lathe(const std::vector<Vec2>& profile, int sides, float fromYaw, float toYaw) {
  Mesh mesh;
  std::vector<ProfilePoint> points = WithNormals(profile);
  for (size_t row = 0; row < points.size(); ++row) {
    for (int side = 0; side <= sides; ++side) {
      Vec2 uv(float(side) / float(sides), 1 - float(row) / float(points.size() - 1));
      Vec2 round = Direction(Lerp(fromYaw, toYaw, uv.x));
      auto swept = [round](Vec2 point) { return Vec3(point.x * round.y, point.y, point.x * round.x); };
      mesh.vertices.push_back({swept(points[row].position), swept(points[row].normal), uv});
    }
  }
  mesh.AddGrid(int(points.size()), sides + 1);
  return mesh;
}

Mesh Extrusion(std::vector<Vec2> outline, float depth) {
  float area = 0;
  for (size_t at = 0; at < outline.size(); ++at) area += Cross(outline[at], outline[(at + 1) % outline.size()]);
  // Faces and side normals both need an anticlockwise outline, whose area comes out positive here.
  if (area < 0) std::reverse(outline.begin(), outline.end());
  Mesh mesh = Face(outline, -1).Moved({0, 0, -depth / 2}).Add(Face(outline, 1).Moved({0, 0, depth / 2}));
  // Closes the line for the side walls, and only now, because Face would take the repeated point
  // for another corner.
  outline.push_back(outline.front());
  std::vector<ProfilePoint> points = WithNormals(outline);
  for (const ProfilePoint& point : points)
    for (float z : {-depth / 2, depth / 2}) mesh.vertices.push_back({{point.position, z}, {point.normal, 0}});
  mesh.AddGrid(int(points.size()), 2);
  return mesh;
}

}  // namespace tapyard
