/*
 * Turns save records into little-endian bytes and back. The writer appends to one growing buffer
 * and goes back only to fill in a field count. The reader moves a cursor over bytes it does not
 * own, and the reads here reach the data through ReadRaw, which holds the bounds check. A record
 * is decoded in two passes: ReadFieldIndex walks and checks each field and notes where its value
 * starts, then the record's Fields looks values up by name and jumps to them.
 */
#include "platform/io/serializer.h"

#include <limits>

namespace cw {

namespace serial {

// Takes the raw byte because it may come straight from damaged data; a tag outside the enum falls
// out of the switch and still gets a printable name for the error text.
const char* WireTypeName(std::uint8_t tag) {
  switch (static_cast<WireType>(tag)) {
    case WireType::Bool:
      return "bool";
    case WireType::Int32:
      return "int32";
    case WireType::Int64:
      return "int64";
    case WireType::Float:
      return "float";
    case WireType::Double:
      return "double";
    case WireType::String:
      return "string";
    case WireType::Bytes:
      return "bytes";
    case WireType::List:
      return "list";
    case WireType::Map:
      return "map";
    case WireType::Record:
      return "record";
  }
  return "unknown";
}

}  // namespace serial

// --- BinaryWriter ----------------------------------------------------------------

void BinaryWriter::WriteU32(std::uint32_t v) {
  for (int i = 0; i < 4; ++i) buffer_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void BinaryWriter::WriteU64(std::uint64_t v) {
  for (int i = 0; i < 8; ++i) buffer_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void BinaryWriter::WriteRaw(std::span<const std::uint8_t> bytes) {
  buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
}

void BinaryWriter::WriteString(std::string_view text) {
  WriteLength(text.size());
  const auto* first = reinterpret_cast<const std::uint8_t*>(text.data());
  buffer_.insert(buffer_.end(), first, first + text.size());
}

void BinaryWriter::WriteLength(std::size_t length) {
  // Checked before the cast below, which would otherwise store a length of 2^32 + 5 as 5 and make
  // the rest unreadable.
  if (length > std::numeric_limits<std::uint32_t>::max()) {
    throw std::length_error("BinaryWriter: a string, block or container is over 4 GiB");
  }
  WriteU32(static_cast<std::uint32_t>(length));
}

// Overwrites four bytes that must already be in the buffer. WriteRecord puts a zero there first,
// since the field count is known only after Fields has run.
void BinaryWriter::PatchU32(std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) buffer_[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// --- BinaryReader ----------------------------------------------------------------

void BinaryReader::Fail(std::string_view what) const {
  throw DecodeError(std::string(what) + " (at byte " + std::to_string(pos_) + " of " +
                    std::to_string(data_.size()) + ")");
}

std::span<const std::uint8_t> BinaryReader::ReadRaw(std::uint64_t length) {
  // Compared as 64 bits and against what is left, so neither the cast nor pos_ + length can
  // overflow. On failure pos_ has not moved.
  if (length > remaining()) Fail("a length runs past the end of the data");
  const auto out = data_.subspan(pos_, static_cast<std::size_t>(length));
  pos_ += static_cast<std::size_t>(length);
  return out;
}

std::uint8_t BinaryReader::ReadU8() {
  return ReadRaw(1)[0];
}

std::uint32_t BinaryReader::ReadU32() {
  const auto b = ReadRaw(4);
  std::uint32_t v = 0;
  // Widened before the shift, as a byte would promote to a signed int. Bytes 2C 01 00 00 give 0x2C
  // + (0x01 << 8) = 300.
  for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(b[i]) << (8 * i);
  return v;
}

std::uint64_t BinaryReader::ReadU64() {
  const auto b = ReadRaw(8);
  std::uint64_t v = 0;
  for (int i = 0; i < 8; ++i) v |= static_cast<std::uint64_t>(b[i]) << (8 * i);
  return v;
}

std::string_view BinaryReader::ReadStringView() {
  const auto raw = ReadRaw(ReadU32());
  return {reinterpret_cast<const char*>(raw.data()), raw.size()};
}

bool BinaryReader::ReadBool() {
  const std::uint8_t v = ReadU8();
  if (v > 1) Fail("a bool is neither 0 nor 1");
  return v == 1;
}

// Never returns zero, so each count checked with it is bounded by the bytes left.
std::size_t BinaryReader::MinSize(std::uint8_t type) const {
  switch (static_cast<WireType>(type)) {
    case WireType::Bool:
      return 1;
    case WireType::Int32:
    case WireType::Float:
      return 4;
    case WireType::Int64:
    case WireType::Double:
      return 8;
    case WireType::String:
    case WireType::Bytes:
      return 4;  // length
    case WireType::List:
      return 1 + 4;  // element type + count
    case WireType::Map:
      return 1 + 1 + 4;  // key type + value type + count
    case WireType::Record:
      return 4;  // field count
  }
  Fail("unknown wire type " + std::to_string(type));
}

std::uint32_t BinaryReader::ReadCount(std::size_t minItemSize) {
  const std::uint32_t count = ReadU32();
  // Multiplied in 64 bits: 0x40000000 items of 4 bytes would wrap to 0 in 32 bits and pass. Ten
  // int64 values need 80 bytes, so 79 left fails.
  if (static_cast<std::uint64_t>(count) * minItemSize > remaining()) {
    Fail("a count of " + std::to_string(count) + " cannot fit in the bytes left");
  }
  return count;
}

void BinaryReader::SkipValue(std::uint8_t type, int depth) {
  if (depth > kMaxDepth) Fail("values nest too deep");
  switch (static_cast<WireType>(type)) {
    case WireType::Bool:
      // Read rather than stepped over, so a byte such as 2 fails here too.
      ReadBool();
      return;
    case WireType::Int32:
    case WireType::Float:
    case WireType::Int64:
    case WireType::Double:
      ReadRaw(MinSize(type));
      return;
    case WireType::String:
    case WireType::Bytes:
      ReadRaw(ReadU32());
      return;
    case WireType::List: {
      const std::uint8_t element = ReadU8();
      const std::size_t size = MinSize(element);
      const std::uint32_t count = ReadCount(size);
      const auto e = static_cast<WireType>(element);
      if (e == WireType::Int32 || e == WireType::Float || e == WireType::Int64 ||
          e == WireType::Double) {
        // Any bit pattern is valid for these types, so the block is passed in one step; bools need
        // the loop for their check.
        ReadRaw(static_cast<std::uint64_t>(count) * size);
      } else {
        for (std::uint32_t i = 0; i < count; ++i) SkipValue(element, depth + 1);
      }
      return;
    }
    case WireType::Map: {
      const std::uint8_t key = ReadU8();
      const std::uint8_t value = ReadU8();
      const std::uint32_t count = ReadCount(MinSize(key) + MinSize(value));
      for (std::uint32_t i = 0; i < count; ++i) {
        SkipValue(key, depth + 1);
        SkipValue(value, depth + 1);
      }
      return;
    }
    case WireType::Record: {
      // name length + wire type + the smallest value
      const std::uint32_t count = ReadCount(4 + 1 + 1);
      for (std::uint32_t i = 0; i < count; ++i) {
        ReadStringView();
        SkipValue(ReadU8(), depth + 1);
      }
      return;
    }
  }
  Fail("unknown wire type " + std::to_string(type));
}

void BinaryReader::ReadFieldIndex(std::vector<FieldEntry>& fields) {
  const std::uint32_t count = ReadCount(4 + 1 + 1);
  // A FieldEntry takes more memory than the six bytes a field may occupy, so a large count is not
  // reserved up front.
  fields.reserve(std::min<std::size_t>(count, kReserveLimit));
  for (std::uint32_t i = 0; i < count; ++i) {
    FieldEntry entry{};
    entry.name = ReadStringView();
    entry.type = ReadU8();
    entry.offset = pos_;
    // Starts from the current record depth, so nesting is counted from the outermost record. It
    // also leaves pos_ at the next field, and after the last one at the record's end, which
    // ReadRecord relies on.
    SkipValue(entry.type, depth_);
    fields.push_back(entry);
  }
}

const BinaryReader::FieldEntry* BinaryReader::FindField(std::string_view name) const {
  if (fields_ == nullptr) return nullptr;
  // With duplicate names the first entry wins.
  for (const FieldEntry& entry : *fields_) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

void BinaryReader::ExpectType(std::uint8_t actual, WireType expected, std::string_view what) const {
  // The match is exact, with no widening: a field stored as int32 fails when the record now
  // declares int64.
  if (actual == static_cast<std::uint8_t>(expected)) return;
  Fail(std::string(what) + " is stored as " + serial::WireTypeName(actual) + ", expected " +
       serial::WireTypeName(static_cast<std::uint8_t>(expected)));
}

}  // namespace cw
