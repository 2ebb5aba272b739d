#pragma once
// Binary form of save records. A record lists its fields once:
//
//   struct CoinSaveData : SaveRecord {
//     int coinAmount = 0;
//     template <class A> void Fields(A& a) { a("coinAmount", coinAmount); }
//   };
//
// Every field is written as name + wire type + value, so a reader from another
// build matches fields by name: unknown fields are skipped, missing ones keep
// their defaults. The reader trusts nothing in the bytes: every length and
// count is checked against what is left, so damaged data ends in a DecodeError,
// never in a crash or a huge allocation.
//
// Field types: bool, int32, int64, float, double, enums (as int32), std::string,
// std::vector<std::uint8_t> (stored as one block), std::vector<T>,
// std::map<K, T> with string, integer or enum keys, and nested records.

#include <algorithm>
#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace cw {

// Base of the game's save records; carries nothing, it names the role (and lets
// records default their operator==).
struct SaveRecord {
  friend bool operator==(const SaveRecord&, const SaveRecord&) = default;
};

// Bytes that do not decode as the expected record.
class DecodeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class WireType : std::uint8_t {
  Bool = 1,
  Int32 = 2,
  Int64 = 3,
  Float = 4,
  Double = 5,
  String = 6,
  Bytes = 7,
  List = 8,
  Map = 9,
  Record = 10,
};

namespace serial {

// Stands in for an archive when asking whether a type has Fields.
struct FieldProbe {
  template <class T>
  void operator()(std::string_view, T&) {}
};

template <class T>
concept Record = std::is_class_v<T> && requires(T& t, FieldProbe& probe) {
  t.Fields(probe);
};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsMap : std::false_type {};
template <class K, class V, class C, class A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};

template <class>
inline constexpr bool kUnsupported = false;

template <class T>
constexpr WireType WireTypeOf() {
  if constexpr (std::is_same_v<T, bool>) {
    return WireType::Bool;
  } else if constexpr (std::is_enum_v<T>) {
    static_assert(sizeof(std::underlying_type_t<T>) <= 4, "enums are stored as int32");
    return WireType::Int32;
  } else if constexpr (std::is_same_v<T, std::int32_t>) {
    return WireType::Int32;
  } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T> && sizeof(T) == 8) {
    return WireType::Int64;
  } else if constexpr (std::is_same_v<T, float>) {
    return WireType::Float;
  } else if constexpr (std::is_same_v<T, double>) {
    return WireType::Double;
  } else if constexpr (std::is_same_v<T, std::string>) {
    return WireType::String;
  } else if constexpr (std::is_same_v<T, std::vector<std::uint8_t>>) {
    return WireType::Bytes;
  } else if constexpr (IsVector<T>::value) {
    return WireType::List;
  } else if constexpr (IsMap<T>::value) {
    constexpr WireType key = WireTypeOf<typename T::key_type>();
    static_assert(key == WireType::String || key == WireType::Int32 || key == WireType::Int64,
                  "map keys must be strings, integers or enums");
    return WireType::Map;
  } else if constexpr (Record<T>) {
    return WireType::Record;
  } else {
    static_assert(kUnsupported<T>, "this field type is not supported by the record serializer");
    return WireType::Bool;
  }
}

const char* WireTypeName(std::uint8_t tag);

}  // namespace serial

class BinaryWriter {
 public:
  // Writes the record's fields (the body a BinaryReader reads back).
  template <serial::Record T>
  void WriteRecord(const T& record) {
    const std::size_t countAt = buffer_.size();
    WriteU32(0);
    const std::uint32_t outer = fieldCount_;
    fieldCount_ = 0;
    // Fields is written once for reading and writing; writing only reads it.
    const_cast<T&>(record).Fields(*this);
    PatchU32(countAt, fieldCount_);
    fieldCount_ = outer;
  }

  // Called by a record's Fields.
  template <class T>
  void operator()(std::string_view name, const T& value) {
    WriteString(name);
    WriteU8(static_cast<std::uint8_t>(serial::WireTypeOf<T>()));
    WriteValue(value);
    ++fieldCount_;
  }

  template <class T>
  void WriteValue(const T& value) {
    constexpr WireType type = serial::WireTypeOf<T>();
    if constexpr (type == WireType::Bool) {
      WriteU8(value ? 1 : 0);
    } else if constexpr (std::is_enum_v<T>) {
      WriteU32(static_cast<std::uint32_t>(
          static_cast<std::int32_t>(static_cast<std::underlying_type_t<T>>(value))));
    } else if constexpr (type == WireType::Int32) {
      WriteU32(static_cast<std::uint32_t>(value));
    } else if constexpr (type == WireType::Int64) {
      WriteU64(static_cast<std::uint64_t>(value));
    } else if constexpr (type == WireType::Float) {
      WriteU32(std::bit_cast<std::uint32_t>(value));
    } else if constexpr (type == WireType::Double) {
      WriteU64(std::bit_cast<std::uint64_t>(value));
    } else if constexpr (type == WireType::String) {
      WriteString(value);
    } else if constexpr (type == WireType::Bytes) {
      WriteLength(value.size());
      WriteRaw(value);
    } else if constexpr (type == WireType::List) {
      using E = typename T::value_type;
      WriteU8(static_cast<std::uint8_t>(serial::WireTypeOf<E>()));
      WriteLength(value.size());
      for (const E& element : value) WriteValue(element);
    } else if constexpr (type == WireType::Map) {
      WriteU8(static_cast<std::uint8_t>(serial::WireTypeOf<typename T::key_type>()));
      WriteU8(static_cast<std::uint8_t>(serial::WireTypeOf<typename T::mapped_type>()));
      WriteLength(value.size());
      for (const auto& [key, mapped] : value) {
        WriteValue(key);
        WriteValue(mapped);
      }
    } else {
      WriteRecord(value);
    }
  }

  // Little-endian primitives.
  void WriteU8(std::uint8_t v) { buffer_.push_back(v); }
  void WriteU32(std::uint32_t v);
  void WriteU64(std::uint64_t v);
  void WriteRaw(std::span<const std::uint8_t> bytes);
  // u32 length + bytes.
  void WriteString(std::string_view text);

  const std::vector<std::uint8_t>& bytes() const { return buffer_; }
  std::vector<std::uint8_t> TakeBytes() { return std::move(buffer_); }

 private:
  void WriteLength(std::size_t length);
  void PatchU32(std::size_t at, std::uint32_t v);

  std::vector<std::uint8_t> buffer_;
  std::uint32_t fieldCount_ = 0;
};

class BinaryReader {
 public:
  // Deeper nesting than this is taken as damage.
  static constexpr int kMaxDepth = 64;

  explicit BinaryReader(std::span<const std::uint8_t> data) : data_(data) {}

  // Reads a whole buffer holding one record; throws DecodeError.
  template <serial::Record T>
  void Read(T& record) {
    ReadRecord(record);
    if (pos_ != data_.size()) Fail("trailing bytes after the record");
  }

  // Read that reports failure as false; the record may be partly filled then.
  template <serial::Record T>
  bool TryRead(T& record) noexcept {
    try {
      Read(record);
      return true;
    } catch (const DecodeError&) {
      return false;
    } catch (const std::bad_alloc&) {
      return false;
    }
  }

  template <serial::Record T>
  void ReadRecord(T& record) {
    DepthGuard depth(*this);
    std::vector<FieldEntry> fields;
    ReadFieldIndex(fields);
    const std::size_t end = pos_;
    const std::vector<FieldEntry>* outer = fields_;
    fields_ = &fields;
    record.Fields(*this);
    fields_ = outer;
    pos_ = end;
  }

  // Called by a record's Fields: fills the field when the data has it.
  template <class T>
  void operator()(std::string_view name, T& value) {
    const FieldEntry* entry = FindField(name);
    if (entry == nullptr) return;
    pos_ = entry->offset;
    ExpectType(entry->type, serial::WireTypeOf<T>(), name);
    ReadValue(value);
  }

  template <class T>
  void ReadValue(T& value) {
    constexpr WireType type = serial::WireTypeOf<T>();
    if constexpr (type == WireType::Bool) {
      value = ReadBool();
    } else if constexpr (std::is_enum_v<T>) {
      value = static_cast<T>(
          static_cast<std::underlying_type_t<T>>(static_cast<std::int32_t>(ReadU32())));
    } else if constexpr (type == WireType::Int32) {
      value = static_cast<std::int32_t>(ReadU32());
    } else if constexpr (type == WireType::Int64) {
      value = static_cast<T>(static_cast<std::int64_t>(ReadU64()));
    } else if constexpr (type == WireType::Float) {
      value = std::bit_cast<float>(ReadU32());
    } else if constexpr (type == WireType::Double) {
      value = std::bit_cast<double>(ReadU64());
    } else if constexpr (type == WireType::String) {
      value = std::string(ReadStringView());
    } else if constexpr (type == WireType::Bytes) {
      const auto raw = ReadRaw(ReadU32());
      value.assign(raw.begin(), raw.end());
    } else if constexpr (type == WireType::List) {
      using E = typename T::value_type;
      DepthGuard depth(*this);
      const std::uint8_t elementType = ReadU8();
      ExpectType(elementType, serial::WireTypeOf<E>(), "list element");
      const std::uint32_t count = ReadCount(MinSize(elementType));
      value.clear();
      value.reserve(std::min<std::size_t>(count, kReserveLimit));
      for (std::uint32_t i = 0; i < count; ++i) {
        E element{};
        ReadValue(element);
        value.push_back(std::move(element));
      }
    } else if constexpr (type == WireType::Map) {
      using K = typename T::key_type;
      using V = typename T::mapped_type;
      DepthGuard depth(*this);
      const std::uint8_t keyType = ReadU8();
      ExpectType(keyType, serial::WireTypeOf<K>(), "map key");
      const std::uint8_t valueType = ReadU8();
      ExpectType(valueType, serial::WireTypeOf<V>(), "map value");
      const std::uint32_t count = ReadCount(MinSize(keyType) + MinSize(valueType));
      value.clear();
      for (std::uint32_t i = 0; i < count; ++i) {
        K key{};
        ReadValue(key);
        V mapped{};
        ReadValue(mapped);
        value.insert_or_assign(std::move(key), std::move(mapped));
      }
    } else {
      ReadRecord(value);
    }
  }

  // Bounds-checked little-endian primitives; each throws DecodeError past the end.
  std::uint8_t ReadU8();
  std::uint32_t ReadU32();
  std::uint64_t ReadU64();
  std::span<const std::uint8_t> ReadRaw(std::uint64_t length);
  // u32 length + bytes; the view points into the reader's data.
  std::string_view ReadStringView();
  bool ReadBool();

  // Skips one value of the given wire type, checking it as it goes.
  void SkipValue(std::uint8_t type, int depth = 0);

  std::size_t position() const { return pos_; }
  std::size_t remaining() const { return data_.size() - pos_; }

 private:
  struct FieldEntry {
    std::string_view name;
    std::uint8_t type;
    std::size_t offset;  // where the value starts
  };

  class DepthGuard {
   public:
    explicit DepthGuard(BinaryReader& reader) : reader_(reader) {
      if (++reader_.depth_ > kMaxDepth) reader_.Fail("records nest too deep");
    }
    ~DepthGuard() { --reader_.depth_; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

   private:
    BinaryReader& reader_;
  };

  // Elements are reserved up to this many; more grow as they are read.
  static constexpr std::size_t kReserveLimit = 4096;

  // Fewest bytes a value of this type takes; throws on an unknown type.
  std::size_t MinSize(std::uint8_t type) const;
  // A u32 count of items of at least `minItemSize` bytes that must fit in what is left.
  std::uint32_t ReadCount(std::size_t minItemSize);
  void ReadFieldIndex(std::vector<FieldEntry>& fields);
  const FieldEntry* FindField(std::string_view name) const;
  void ExpectType(std::uint8_t actual, WireType expected, std::string_view what) const;
  [[noreturn]] void Fail(std::string_view what) const;

  std::span<const std::uint8_t> data_;
  std::size_t pos_ = 0;
  int depth_ = 0;
  const std::vector<FieldEntry>* fields_ = nullptr;
};

}  // namespace cw
