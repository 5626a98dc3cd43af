// The part of Object that places it in space.
#include "platform/scene/object.h"

namespace tapyard {

Object& Object::At(Vec3 localPosition) {
  SetLocalPosition(localPosition);
  return *this;
}

Object& Object::Turned(float x, float y, float z) {
  SetLocalAngles({x, y, z});
  return *this;
}

Object& Object::Scaled(Vec3 scale) {
  SetLocalScale(scale);
  return *this;
}

void Object::SetLocalPosition(Vec3 position) {
  // One infinite or undefined part spoils the sum, so one test covers all three. The throw comes
  // before the change and leaves the old position.
  if (!std::isfinite(position.x + position.y + position.z)) throw Fault("\"" + name + "\" was moved to no place");
  position_ = position;
  MarkMoved();
}

void Object::SetLocalRotation(Quat rotation) {
  if (!std::isfinite(glm::dot(rotation, rotation))) throw Fault("\"" + name + "\" was turned by no angle");
  // Kept at unit length, because ToLocal uses the conjugate as the inverse.
  rotation_ = glm::normalize(rotation);
  MarkMoved();
}

void Object::SetLocalScale(Vec3 scale) {
  if (!std::isfinite(scale.x + scale.y + scale.z)) throw Fault("\"" + name + "\" was scaled to no size");
  scale_ = scale;
  MarkMoved();
}

// Everything below a moved object counts as moved too, so the walk can stop at one that already is.
void Object::MarkMoved() {
  // Watching components hear of a move once, and then not again until Matrix has been read.
  if (std::exchange(moved_, true)) return;
  if (watched_)
    for (const auto& component : components_) component->OnMoved();
  for (const auto& child : children_) child->MarkMoved();
}

// Computed only when read. Reading cleans the parents too, so a clean object never lies below a
// moved one, which is what lets MarkMoved stop early.
const Mat4& Object::Matrix() const {
  if (!moved_) return matrix_;
  moved_ = false;
  matrix_ = glm::mat4_cast(rotation_);
  // Scaling the columns applies the scale before the rotation.
  for (int axis = 0; axis < 3; ++axis) matrix_[axis] *= scale_[axis];
  matrix_[3] = Vec4(position_, 1);
  worldRotation_ = rotation_;
  if (Parent()) {
    matrix_ = parent_->Matrix() * matrix_;
    // The parent's field is current only because its Matrix was called just above.
    worldRotation_ = parent_->worldRotation_ * rotation_;
  }
  return matrix_;
}

Quat Object::Rotation() const {
  // Called for its side effect of refreshing worldRotation_.
  Matrix();
  return worldRotation_;
}

Vec3 Object::WorldScale() const {
  if (!Parent()) return scale_;
  // Rotation also refreshes matrix_, which is read below. Measuring along the turned axes keeps
  // the sign: a scale of -2 gives -2, where a column's length would give 2.
  glm::mat3 axes = glm::mat3_cast(Rotation());
  return {glm::dot(axes[0], Vec3(matrix_[0])), glm::dot(axes[1], Vec3(matrix_[1])),
          glm::dot(axes[2], Vec3(matrix_[2]))};
}

// An axis scaled to nothing is taken at full size, so that flat objects still have an inside.
Vec3 Object::ToLocal(Vec3 worldPoint) const {
  // Undoes the parents first, then position, rotation and scale. Unturned at x 10 with scale 2,
  // world x 14 becomes 2.
  Vec3 point = glm::conjugate(rotation_) * ((Parent() ? parent_->ToLocal(worldPoint) : worldPoint) - position_);
  for (int axis = 0; axis < 3; ++axis)
    if (std::abs(scale_[axis]) > 1e-9f) point[axis] /= scale_[axis];
  return point;
}

void Object::SetPosition(Vec3 position) { SetLocalPosition(Parent() ? parent_->ToLocal(position) : position); }

void Object::SetRotation(Quat rotation) {
  SetLocalRotation(Parent() ? glm::conjugate(parent_->Rotation()) * rotation : rotation);
}

void Object::Translate(Vec3 offset, Space space) {
  SetPosition(Position() + (space == Space::Own ? Rotation() * offset : offset));
}

void Object::Rotate(Quat turn, Space space) {
  // A turn multiplied on the right is about the object's own axes, on the left about the world's.
  space == Space::Own ? SetLocalRotation(rotation_ * turn) : SetRotation(turn * Rotation());
}

void Object::RotateAround(Vec3 point, Vec3 axis, float degrees) {
  Quat turn = AngleAxis(degrees, axis);
  SetPosition(point + turn * (Position() - point));
  Rotate(turn, Space::World);
}

void Object::LookAt(Vec3 point, Vec3 up) {
  // A point at the object's own position gives no direction, so the rotation stays.
  if (point != Position()) SetRotation(LookRotation(point - Position(), up));
}

}  // namespace tapyard
