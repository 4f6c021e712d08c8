#pragma once

// TypeScript declarations of the records the bindings hand to the pages,
// derived from the records' field lists (quillmere/core/fields.h) by the rules
// the JSON writer follows (quillmere/core/json_writer.h), so a declaration
// says what a page receives:
//
//   bool                         boolean
//   Omittable<std::true_type>    true, a member present only when true
//   numbers                      number
//   enumerations                 a union of their keys (`enumKey`), or of
//                                some of them where the area says so
//   texts                        string, or a union of a table's ids where
//                                the area says so (`narrow`)
//   std::optional<T>, T*         T | null; T when the field is omittedWhenEmpty
//   Omittable<T>                 an optional member of type T
//   records                      their interface; a record listed with
//                                entryList, a labelled tuple
//   Keyed<T>                     Readonly<Record<string, T>>
//   std::array<T, N>             a tuple of N
//   std::pair, other ranges      a pair tuple; readonly T[]
//
// A record's TypeScript name is its C++ name; its file is the area of its
// namespace (quillmere::woodcutting → woodcutting, quillmere → core).

#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <ranges>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "quillmere/core/fields.h"
#include "quillmere/core/json_writer.h"
#include "type_names.h"

namespace quillmere::declarations {

// The `T` of a generic record's declaration: ByMetal<double> and
// ByMetal<std::string> are one declaration, ByMetal<T>.
struct TypeParameter {};

struct Member {
  std::string name;
  std::string type;
  // Left out of the object while empty: `name?: type`.
  bool optional = false;
};

struct Declaration {
  enum class Kind { Interface, Tuple, Union };

  Kind kind = Kind::Interface;
  std::string name;
  std::string area;
  std::string comment;
  std::string typeParameters;
  std::vector<Member> members;
  std::vector<std::string> values;
  std::set<std::string> references;
};

class Declarations {
 public:
  // Records the bindings hand out or read; every record they hold is
  // declared with them.
  template <typename... Records>
  void records() {
    (roots_.push_back([this] { recordType<Records>({}); }), ...);
  }

  // A union of texts, in the given order: the ids of a table.
  void textUnion(std::string area, std::string name, std::vector<std::string> values, std::string comment);

  // The texts of `record`.`field` (the field's own, or its list's or its
  // optional's) are ids of the union `unionName`; or, where the field holds
  // an enumeration, only the keys of it that the union lists.
  void narrow(std::string record, std::string field, std::string unionName);
  // The keys of the Keyed field `record`.`field` are ids of `unionName`.
  void narrowKeys(std::string record, std::string field, std::string unionName);

  // A record the pages know by another name than its C++ one.
  template <typename Record>
  void rename(std::string name) {
    renames_[std::string(qualifiedTypeName<Record>())] = std::move(name);
  }

  // Declares every record reachable from the roots and checks what the areas
  // said of them; the problems found, empty when there are none.
  std::vector<std::string> resolve();

  const std::vector<Declaration>& declarations() const { return declarations_; }

  // The text of each area's file, by area. Call after `resolve`.
  std::map<std::string, std::string> files() const;

 private:
  struct Said {
    std::string unionName;
    bool used = false;
    // The keys of the enumeration narrowed, which the union may only choose among.
    std::vector<std::string> enumKeys;
  };
  // What the area said of the field being declared.
  struct Narrowing {
    Said* texts = nullptr;
    Said* keys = nullptr;
  };

  template <typename T>
  std::string typeOf(const Narrowing& narrowing);
  template <typename Record>
  std::string recordType(const Narrowing& narrowing);
  template <typename Record>
  std::string declare(std::string typeParameters);
  template <typename Enum>
  std::string enumeration();

  std::size_t add(Declaration declaration, std::string qualified);
  Narrowing narrowingOf(const std::string& record, const std::string& field);
  void refer(const std::string& name);
  static std::string listOf(const std::string& item);

  std::vector<std::function<void()>> roots_;
  std::vector<Declaration> declarations_;
  std::map<std::string, std::string> nameByQualified_;
  std::map<std::string, std::string> renames_;
  std::map<std::pair<std::string, std::string>, Said> textNarrowings_;
  std::map<std::pair<std::string, std::string>, Said> keyNarrowings_;
  std::vector<std::string> problems_;
  // The declaration whose members are being written; the names they
  // mention are its references.
  std::optional<std::size_t> current_;
};

namespace detail {

template <typename T>
inline constexpr bool isStdArray = false;
template <typename T, std::size_t N>
inline constexpr bool isStdArray<std::array<T, N>> = true;

template <typename T>
struct SingleArgumentTemplate : std::false_type {};
template <template <typename> class Generic, typename Argument_>
struct SingleArgumentTemplate<Generic<Argument_>> : std::true_type {
  using Argument = Argument_;
  using Declared = Generic<TypeParameter>;
};

// "ByMetal" of "quillmere::smithing::ByMetal<double>".
std::string unqualified(std::string_view qualified);
// "smithing" of "quillmere::smithing::ByMetal<double>"; "core" for quillmere::.
std::string areaOf(std::string_view qualified);

}  // namespace detail

template <typename Enum>
std::string Declarations::enumeration() {
  const std::string qualified(qualifiedTypeName<Enum>());
  if (const auto known = nameByQualified_.find(qualified); known != nameByQualified_.end()) {
    refer(known->second);
    return known->second;
  }
  Declaration declaration;
  declaration.kind = Declaration::Kind::Union;
  declaration.name = detail::unqualified(qualified);
  declaration.area = detail::areaOf(qualified);
  declaration.comment = "The keys of " + qualified + ".";
  for (Enum value : enumerators<Enum>()) declaration.values.emplace_back(enumKey(value));
  const std::string name = declaration.name;
  add(std::move(declaration), qualified);
  refer(name);
  return name;
}

template <typename Record>
std::string Declarations::declare(std::string typeParameters) {
  const std::string qualified(qualifiedTypeName<Record>());
  if (const auto known = nameByQualified_.find(qualified); known != nameByQualified_.end()) {
    return known->second;
  }
  const auto renamed = renames_.find(qualified);
  Declaration declaration;
  declaration.kind = isEntryRecord<Record> ? Declaration::Kind::Tuple : Declaration::Kind::Interface;
  declaration.name = renamed != renames_.end() ? renamed->second : detail::unqualified(qualified);
  declaration.area = detail::areaOf(qualified);
  declaration.comment = qualified;
  declaration.typeParameters = std::move(typeParameters);
  const std::string name = declaration.name;
  const std::size_t index = add(std::move(declaration), qualified);

  const std::optional<std::size_t> outer = current_;
  current_ = index;
  forEachField<Record>([&](const auto& field) {
    using Field = std::decay_t<decltype(field)>;
    using Value = std::remove_cvref_t<decltype(field.of(std::declval<const Record&>()))>;
    Member member;
    member.name = field.name;
    const Narrowing narrowing = narrowingOf(name, member.name);
    if constexpr (isEntryRecord<Record>) {
      // An entry is written element by element, an empty optional as null.
      member.type = typeOf<Value>(narrowing);
    } else if constexpr (json_detail::isOmittable<Value>) {
      member.optional = true;
      member.type = typeOf<typename decltype(Value::value)::value_type>(narrowing);
    } else if constexpr (Field::omitWhenEmpty) {
      member.optional = true;
      member.type = typeOf<typename Value::value_type>(narrowing);
    } else {
      member.type = typeOf<Value>(narrowing);
    }
    declarations_[index].members.push_back(std::move(member));
  });
  current_ = outer;
  return name;
}

template <typename Record>
std::string Declarations::recordType(const Narrowing& narrowing) {
  using Generic = detail::SingleArgumentTemplate<Record>;
  std::string name;
  if constexpr (Generic::value) {
    name = declare<typename Generic::Declared>("<T>");
    refer(name);
    return name + "<" + typeOf<typename Generic::Argument>(narrowing) + ">";
  } else {
    name = declare<Record>("");
    refer(name);
    return name;
  }
}

// The branches follow writeJson's, in its order.
template <typename T>
std::string Declarations::typeOf(const Narrowing& narrowing) {
  if constexpr (std::is_same_v<T, TypeParameter>) {
    return "T";
  } else if constexpr (std::is_same_v<T, std::true_type>) {
    return "true";
  } else if constexpr (std::is_same_v<T, bool>) {
    return "boolean";
  } else if constexpr (std::is_arithmetic_v<T>) {
    return "number";
  } else if constexpr (std::is_enum_v<T>) {
    if (narrowing.texts == nullptr) return enumeration<T>();
    narrowing.texts->used = true;
    for (T value : enumerators<T>()) narrowing.texts->enumKeys.emplace_back(enumKey(value));
    refer(narrowing.texts->unionName);
    return narrowing.texts->unionName;
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    if (narrowing.texts == nullptr) return "string";
    narrowing.texts->used = true;
    refer(narrowing.texts->unionName);
    return narrowing.texts->unionName;
  } else if constexpr (json_detail::isOptional<T>) {
    return typeOf<typename T::value_type>(narrowing) + " | null";
  } else if constexpr (std::is_pointer_v<T>) {
    return typeOf<std::remove_cv_t<std::remove_pointer_t<T>>>(narrowing) + " | null";
  } else if constexpr (DescribedRecord<T>) {
    return recordType<T>(narrowing);
  } else if constexpr (json_detail::isKeyed<T>) {
    std::string keys = "string";
    if (narrowing.keys != nullptr) {
      narrowing.keys->used = true;
      keys = narrowing.keys->unionName;
      refer(keys);
    }
    using Value = typename decltype(T::entries)::value_type::second_type;
    return "Readonly<Record<" + keys + ", " + typeOf<std::remove_cv_t<Value>>(narrowing) + ">>";
  } else if constexpr (json_detail::isPair<T>) {
    return "readonly [" + typeOf<std::remove_cv_t<typename T::first_type>>(narrowing) + ", " +
           typeOf<std::remove_cv_t<typename T::second_type>>(narrowing) + "]";
  } else if constexpr (detail::isStdArray<T>) {
    const std::string item = typeOf<std::remove_cv_t<typename T::value_type>>(narrowing);
    std::string tuple = "readonly [";
    for (std::size_t i = 0; i < std::tuple_size_v<T>; ++i) tuple += (i == 0 ? "" : ", ") + item;
    return tuple + "]";
  } else if constexpr (std::ranges::range<T>) {
    return listOf(typeOf<std::remove_cv_t<std::ranges::range_value_t<T>>>(narrowing));
  } else {
    static_assert(!sizeof(T), "no declaration for this type: the JSON writer has no form for it either");
  }
}

}  // namespace quillmere::declarations
