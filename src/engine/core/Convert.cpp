/*
 * Holds the conversions that need no template: text, vectors, colours, enum constants, and C++
 * functions wrapped as values. Vectors and colours go out as maps; on the way in, the keyed form
 * is tried first and then the short one.
 */
#include "engine/core/Convert.h"

namespace moonleaf {
namespace {

class NativeFunction : public Value::Function {
 public:
  explicit NativeFunction(std::function<ValueList(const ValueList&)> body)
      : body_(std::move(body)) {}

  ValueList Call(const ValueList& args) const override { return body_(args); }

 private:
  std::function<ValueList(const ValueList&)> body_;
};

float Member(const Value& value, std::string_view key) {
  return Within(key, [&] { return FromValue<float>(value[key]); });
}

}  // namespace

Value MakeFunction(std::function<ValueList(const ValueList&)> body) {
  return std::shared_ptr<Value::Function>(std::make_shared<NativeFunction>(std::move(body)));
}

std::int64_t ConstantIn(const Value& value, const ClassInfo& type) {
  const Constant* constant =
      value.IsString() ? type.FindConstant(value.AsString()) : type.FindConstant(value.AsInt());
  // Numbers have to match a described constant too, so an enum does not take on a value that its
  // description lacks.
  if (!constant) value.Reject("a value of " + type.Name());
  return constant->value;
}

void Convert<std::string>::From(const Value& value, std::string& text, const Resolver*) {
  text = value.IsNumber() ? value.ToString() : value.AsString();
}

Value Convert<Vec2>::To(Vec2 vector) { return Value(ValueMap{{"x", vector.x}, {"y", vector.y}}); }

void Convert<Vec2>::From(const Value& value, Vec2& vector, const Resolver*) {
  // The key x alone decides the form. Without it exactly two items are needed: [3, 4] gives x = 3
  // and y = 4.
  if (!value["x"].IsNil()) {
    vector = {Member(value, "x"), Member(value, "y")};
    return;
  }
  // Any other kind of value counts as an empty list, so it gets the same refusal as a list of the
  // wrong length.
  const ValueList items = value.IsList() || value.IsTable() ? value.AsList() : ValueList{};
  if (items.size() != 2) value.Reject("a vector of two numbers");
  vector = {FromValue<float>(items[0]), FromValue<float>(items[1])};
}

Value Convert<Color>::To(Color color) {
  return Value(ValueMap{{"r", color.r}, {"g", color.g}, {"b", color.b}, {"a", color.a}});
}

void Convert<Color>::From(const Value& value, Color& color, const Resolver*) {
  if (!value["r"].IsNil()) {
    // A missing alpha means opaque.
    const float alpha = value["a"].IsNil() ? 1 : Member(value, "a");
    color = {Member(value, "r"), Member(value, "g"), Member(value, "b"), alpha};
    return;
  }
  const auto parsed = value.IsString() ? Color::Parse(value.AsString()) : std::nullopt;
  if (!parsed) value.Reject("a colour such as \"#e4483c\"");
  color = *parsed;
}

}  // namespace moonleaf
