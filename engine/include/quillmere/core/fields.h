#pragma once

// The one description of a record that leaves the engine. A record lists its
// fields once, in a static `fields()` beside its members:
//
//   struct WoodcuttingGather {
//     double hoursToGather = 0;
//     double successfulChops = 0;
//     static constexpr auto fields() {
//       return fieldList(field("hoursToGather", &WoodcuttingGather::hoursToGather),
//                        field("successfulChops", &WoodcuttingGather::successfulChops));
//     }
//   };
//
// Everything that turns records into other shapes walks that list: the JSON
// writer (the CLI's --json and the pages' results), the JavaScript object
// builder, the readers of the bindings, and the generator of the pages'
// declarations (engine/wasm/declarations), so the names are the pages' names.

#include <concepts>
#include <optional>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace quillmere {

// A named value of a record: a data member, or a function of the record for
// a value it holds in another form (a pointer written as what it points to).
template <typename Record, typename Access, bool OmitWhenEmpty = false>
struct Field {
  std::string_view name;
  Access access;

  static constexpr bool isMember = std::is_member_object_pointer_v<Access>;
  // Written only while the member holds a value (see `omittedWhenEmpty`).
  static constexpr bool omitWhenEmpty = OmitWhenEmpty;

  constexpr decltype(auto) of(const Record& record) const {
    if constexpr (isMember) {
      return (record.*access);
    } else {
      return access(record);
    }
  }
};

template <typename Record, typename Member>
constexpr Field<Record, Member Record::*> field(std::string_view name, Member Record::*member) {
  return {name, member};
}

// A computed field; the record type is named because a lambda cannot tell it.
template <typename Record, typename Getter>
requires std::invocable<const Getter&, const Record&>
constexpr Field<Record, Getter> field(std::string_view name, Getter getter) { return {name, getter}; }

// A std::optional member left out of its record while empty, where `field`
// writes null: the entries of a record that stands for a map, such as bars
// by metal, where only the metals that have some appear. It reads back like
// any member.
template <typename Record, typename T>
constexpr Field<Record, std::optional<T> Record::*, true> omittedWhenEmpty(std::string_view name,
                                                                           std::optional<T> Record::*member) {
  return {name, member};
}

// A value that is left out of its record when empty, where std::optional
// would write null (`ctsLowApprox` only when true, `baseNote` only when set).
template <typename T>
struct Omittable {
  std::optional<T> value;
};

// Its type says it can only be true: a member that is there is true.
constexpr Omittable<std::true_type> onlyWhenTrue(bool value) {
  return {value ? std::optional<std::true_type>(std::true_type()) : std::nullopt};
}

constexpr Omittable<std::string_view> onlyWhenSet(std::string_view text) {
  return {text.empty() ? std::nullopt : std::optional<std::string_view>(text)};
}

// An empty text that means "none", written as null.
constexpr std::optional<std::string_view> nullWhenEmpty(std::string_view text) {
  return text.empty() ? std::nullopt : std::optional<std::string_view>(text);
}

// Values by key, written as an object with the keys as members, in order.
template <typename T>
struct Keyed {
  std::vector<std::pair<std::string_view, T>> entries;
};

// Written as a JSON object / JavaScript object with the fields as members.
template <typename... Fields>
struct FieldList {
  std::tuple<Fields...> fields;
};

// Written as an array of the fields' values: the [key, value] entries the
// pages pass to `new Map(...)`.
template <typename... Fields>
struct EntryList {
  std::tuple<Fields...> fields;
};

template <typename... Fields>
constexpr FieldList<Fields...> fieldList(Fields... fields) {
  return {std::tuple<Fields...>(fields...)};
}

template <typename... Fields>
constexpr EntryList<Fields...> entryList(Fields... fields) {
  return {std::tuple<Fields...>(fields...)};
}

template <typename T>
concept DescribedRecord = requires {
  T::fields();
};

template <typename T>
inline constexpr bool isEntryList = false;
template <typename... Fields>
inline constexpr bool isEntryList<EntryList<Fields...>> = true;

template <DescribedRecord Record>
inline constexpr bool isEntryRecord = isEntryList<decltype(Record::fields())>;

// Built once, at compile time, rather than on every walk.
template <DescribedRecord Record>
inline constexpr auto fieldListOf = Record::fields();

// Calls visit(field) for every field of Record, in order.
template <DescribedRecord Record, typename Visit>
constexpr void forEachField(Visit&& visit) {
  std::apply([&](const auto&... fields) { (visit(fields), ...); }, fieldListOf<Record>.fields);
}

}  // namespace quillmere
