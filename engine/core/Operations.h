/*
 * Lets a component's method be called by name with at most one argument. ENGINE_OPERATIONS gives a
 * class one static table, built on the first call of operations(), whose entries wrap member
 * functions through makeOp. A caller looks a name up with find and runs the entry's call, where
 * argAs fits the argument to the parameter's type.
 */
#pragma once
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine {

class Component;

// The one optional argument of an operation called by name (animation events, buttons,
// messages and plugin callbacks carry at most one).
using OpArg = std::variant<std::monostate, int, float, std::string>;

struct Operation {
  // A view, not a copy: the text must outlive the table, as the literals from ENGINE_OP do.
  std::string_view name;
  std::function<void(Component&, const OpArg&)> call;
};

class OperationTable {
public:
  OperationTable(std::initializer_list<Operation> ops) : ops_(ops) {}
  const Operation* find(std::string_view name) const {
    for (const auto& op : ops_)
      if (op.name == name) return &op;
    return nullptr;
  }
  const std::vector<Operation>& all() const { return ops_; }

private:
  std::vector<Operation> ops_;
};

namespace detail {
// Converts rather than fails: 2.7 for an int parameter becomes 2, the int 3 for a string becomes
// "3", and text for a number becomes zero.
template <class T>
T argAs(const OpArg& a) {
  using D = std::decay_t<T>;
  if constexpr (std::is_same_v<D, std::string>) {
    if (auto s = std::get_if<std::string>(&a)) return *s;
    if (auto i = std::get_if<int>(&a)) return std::to_string(*i);
    return {};
  } else {
    if (auto i = std::get_if<int>(&a)) return D(*i);
    if (auto f = std::get_if<float>(&a)) return D(*f);
    return D{};
  }
}
}  // namespace detail

template <class C>
Operation makeOp(std::string_view name, void (C::*fn)()) {
  // The cast is unchecked, so the component passed in must really be of the class fn belongs to.
  return {name, [fn](Component& c, const OpArg&) { (static_cast<C&>(c).*fn)(); }};
}
template <class C, class A>
Operation makeOp(std::string_view name, void (C::*fn)(A)) {
  return {name, [fn](Component& c, const OpArg& a) { (static_cast<C&>(c).*fn)(detail::argAs<A>(a)); }};
}

}  // namespace engine

// One line per component class: ENGINE_OPERATIONS(Lamp, ENGINE_OP(Toggle), ENGINE_OP(Dim))
#define ENGINE_OPERATIONS(Class, ...)                                   \
  const ::engine::OperationTable& operations() const override {        \
    using Self = Class;                                                 \
    static const ::engine::OperationTable table{__VA_ARGS__};           \
    return table;                                                       \
  }
#define ENGINE_OP(name) ::engine::makeOp(#name, &Self::name)
