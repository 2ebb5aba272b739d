/*
 * Checks binary record encoding in memory first, then the files that hold it. A record type lists
 * its fields once in Fields(), and that one template serves both the writer and the reader;
 * Encode() and Decode() wrap the two directions. BadPayloads() supplies damaged payloads that are
 * used twice: fed straight to the decoder, and wrapped by BadFiles() in a file image that is
 * otherwise valid. The file tests share a fixture that gives each test its own temporary data
 * folder and captures log records, since a damaged file shows up as a status, a log entry and a
 * renamed file.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "platform/base/log.h"
#include "platform/io/record_file.h"
#include "platform/io/serializer.h"
#include "platform/io/storage.h"

namespace cw {
namespace {
namespace fs = std::filesystem;

// Hemp is negative so that a round trip which drops the sign is noticed, both for a field and for
// a map key.
enum class Wick : std::int32_t { Cotton = 1, Wood = 2, Hemp = -5 };
enum Scent { Vanilla, Cedar };  // plain enums work too

struct Glaze : SaveRecord {
  std::string color;
  float gloss = 0.0f;
  // The names passed here are stored with the data and matched on load. Renaming one makes older
  // data for that field look absent, while reordering the calls does no harm.
  template <class A>
  void Fields(A& a) {
    a("color", color);
    a("gloss", gloss);
  }
  bool operator==(const Glaze&) const = default;
};

struct Candle : SaveRecord {
  Wick wick = Wick::Cotton;
  Glaze glaze;
  std::vector<Glaze> layers;
  template <class A>
  void Fields(A& a) {
    a("wick", wick);
    a("glaze", glaze);
    a("layers", layers);
  }
  bool operator==(const Candle&) const = default;
};

// Every supported field type, with values at the edges.
struct Everything : SaveRecord {
  bool flag = false;
  std::int32_t i32 = 0;
  std::int64_t i64 = 0;
  long long ll = 0;
  float f = 0.0f;
  double d = 0.0;
  Wick wick = Wick::Cotton;
  Scent scent = Vanilla;
  std::string text;
  std::vector<std::uint8_t> blob;
  std::vector<int> ints;
  // vector<bool> hands out proxy objects instead of bool&, so it cannot go through code that binds
  // a reference to each element.
  std::vector<bool> bools;
  std::vector<std::string> words;
  std::vector<std::vector<int>> grid;
  std::vector<std::vector<std::uint8_t>> blobs;
  std::map<std::string, int> counts;
  std::map<Wick, std::vector<std::string>> byWick;
  std::map<std::int64_t, double> byId;
  std::map<std::string, std::map<Wick, Candle>> shelves;
  Candle candle;
  std::vector<Candle> candles;
  template <class A>
  void Fields(A& a) {
    a("flag", flag);
    a("i32", i32);
    a("i64", i64);
    a("ll", ll);
    a("f", f);
    a("d", d);
    a("wick", wick);
    a("scent", scent);
    a("text", text);
    a("blob", blob);
    a("ints", ints);
    a("bools", bools);
    a("words", words);
    a("grid", grid);
    a("blobs", blobs);
    a("counts", counts);
    a("byWick", byWick);
    a("byId", byId);
    a("shelves", shelves);
    a("candle", candle);
    a("candles", candles);
  }
  bool operator==(const Everything&) const = default;
};

// Fills every field with a value that differs from its default, so a field skipped by the writer
// or the reader breaks the equality check.
Everything FullRecord() {
  Everything e;
  e.flag = true;
  e.i32 = std::numeric_limits<std::int32_t>::min();
  // Needs more than the 53 significant bits of a double, so a detour through floating point would
  // change it.
  e.i64 = std::numeric_limits<std::int64_t>::max() - 12345;
  // Does not fit in 32 bits: a writer that narrowed long long to int would store 0.
  e.ll = -(1LL << 40);
  e.f = -1.5e-39f;  // subnormal
  e.d = 6.02214076e23;
  e.wick = Wick::Hemp;
  e.scent = Cedar;
  // The explicit length keeps the NUL in the middle, where a C string would stop after "wax ". The
  // text is 15 bytes, so 16 takes in the literal's closing NUL as well and the string also ends in
  // a zero byte.
  e.text = std::string("wax \0 and caf\xc3\xa9", 16);
  for (int i = 0; i < 256; ++i) e.blob.push_back(static_cast<std::uint8_t>(i));
  e.ints = {0, -1, 2147483647};
  e.bools = {true, false, true};
  e.words = {"", "amber", "rose"};
  e.grid = {{}, {1}, {2, 3}};
  e.blobs = {{}, {9, 8, 7}};
  e.counts = {{"wicks", 3}, {"", -4}};
  e.byWick = {{Wick::Wood, {"oak"}}, {Wick::Hemp, {}}};
  e.byId = {{-7, 0.25}, {1LL << 50, -0.0}};
  // The leading {} in these aggregates initialises the SaveRecord base; without it the first value
  // would be taken for the base.
  e.shelves["top"][Wick::Wood] = Candle{{}, Wick::Wood, Glaze{{}, "red", 0.5f}, {}};
  // Indexing alone inserts the key with an empty inner map, which must come back as present but
  // empty.
  e.shelves["empty"];
  e.candle = Candle{{}, Wick::Hemp, Glaze{{}, "blue", 1.0f}, {Glaze{{}, "a", 0.1f}}};
  e.candles = {Candle{}, e.candle};
  return e;
}

template <class T>
std::vector<std::uint8_t> Encode(const T& record) {
  BinaryWriter w;
  w.WriteRecord(record);
  return w.TakeBytes();
}

// Starts from a default-constructed record, so fields the bytes do not mention keep their
// defaults. A failed TryRead() becomes nullopt, and the half-filled record is dropped.
template <class T>
std::optional<T> Decode(const std::vector<std::uint8_t>& bytes) {
  T record{};
  BinaryReader r(bytes);
  if (!r.TryRead(record)) return std::nullopt;
  return record;
}

TEST(Crc32, MatchesTheStandardCheckValueAndChains) {
  const std::string check = "123456789";
  const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(check.data()),
                                            check.size());
  EXPECT_EQ(Crc32(bytes), 0xCBF43926u);
  EXPECT_EQ(Crc32({}), 0u);
  // The second argument is the checksum so far: "1234" is summed first and its result seeds
  // "56789", which must equal summing all nine bytes at once.
  EXPECT_EQ(Crc32(bytes.subspan(4), Crc32(bytes.first(4))), 0xCBF43926u);

  // The eight-bytes-a-step path agrees with feeding one byte at a time.
  std::vector<std::uint8_t> long_(1000);
  // 131 is odd, so the pattern runs through all 256 byte values before repeating (7, 138, 13,
  // ...).
  for (std::size_t i = 0; i < long_.size(); ++i) long_[i] = static_cast<std::uint8_t>(i * 131 + 7);
  std::uint32_t bytewise = 0;
  for (const std::uint8_t& b : long_) bytewise = Crc32({&b, 1}, bytewise);
  EXPECT_EQ(Crc32(long_), bytewise);
}

TEST(Serializer, RoundTripsEveryFieldType) {
  const Everything in = FullRecord();
  const auto out = Decode<Everything>(Encode(in));
  ASSERT_TRUE(out);
  EXPECT_EQ(*out, in);
  // Equality cannot tell -0.0 from 0.0, so the sign needs its own check.
  EXPECT_TRUE(std::signbit(out->byId.at(1LL << 50)));

  // The defaults (all containers empty) survive too.
  EXPECT_EQ(Decode<Everything>(Encode(Everything{})), Everything{});
}

struct Blob : SaveRecord {
  std::vector<std::uint8_t> data;
  template <class A>
  void Fields(A& a) {
    a("data", data);
  }
};

TEST(Serializer, ByteArraysAreStoredAsOneBlock) {
  Blob blob;
  blob.data.assign(10000, 0xAB);
  // Leaves fewer than 32 bytes for the field's name, type and lengths. A type tag on every byte
  // would need at least 10000 more.
  EXPECT_LT(Encode(blob).size(), 10000u + 32u);
}

// Two builds' views of one record: fields were added, removed and reordered.
struct OldLayout : SaveRecord {
  int coinAmount = 0;
  std::vector<Candle> retired;
  std::map<std::string, std::vector<std::string>> notes;
  std::string name;
  template <class A>
  void Fields(A& a) {
    a("coinAmount", coinAmount);
    a("retired", retired);
    a("notes", notes);
    a("name", name);
  }
};
struct NewLayout : SaveRecord {
  std::string name = "unset";
  int coinAmount = 0;
  int gems = 7;
  template <class A>
  void Fields(A& a) {
    a("name", name);
    a("gems", gems);
    a("coinAmount", coinAmount);
  }
};

TEST(Serializer, MatchesFieldsByNameAcrossLayoutChanges) {
  OldLayout old;
  old.coinAmount = 42;
  old.retired = {Candle{}, Candle{}};
  old.notes = {{"k", {"a", "b"}}};
  old.name = "Ada";
  // retired and notes have no counterpart in NewLayout and must be stepped over, nested contents
  // included. name is stored after them, so reading "Ada" shows that the skip ended on exactly the
  // right byte.
  const auto now = Decode<NewLayout>(Encode(old));
  ASSERT_TRUE(now);
  EXPECT_EQ(now->coinAmount, 42);
  EXPECT_EQ(now->name, "Ada");
  EXPECT_EQ(now->gems, 7);  // not in the old data: keeps its default

  NewLayout fresh;
  fresh.coinAmount = 5;
  // The other direction: gems is unknown to OldLayout and sits between the two fields it does
  // know.
  const auto back = Decode<OldLayout>(Encode(fresh));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->coinAmount, 5);
  EXPECT_EQ(back->name, "unset");
  EXPECT_TRUE(back->retired.empty());
}

// --- hand-made payloads for damage the checksum cannot see ---------------------

std::vector<std::uint8_t> Payload(const std::function<void(BinaryWriter&)>& body) {
  BinaryWriter w;
  body(w);
  return w.TakeBytes();
}

// Writes only a field's header. The caller must follow it with a value in the form the type calls
// for, and must have counted the field in the leading U32.
void Field(BinaryWriter& w, std::string_view name, WireType type) {
  w.WriteString(name);
  w.WriteU8(static_cast<std::uint8_t>(type));
}

struct Coins : SaveRecord {
  int coinAmount = 0;
  std::vector<std::string> names;
  template <class A>
  void Fields(A& a) {
    a("coinAmount", coinAmount);
    a("names", names);
  }
  bool operator==(const Coins&) const = default;
};

struct PayloadCase {
  const char* name;
  std::function<void(BinaryWriter&)> body;
};

// Each body writes a field count and then fields by hand, for decoding as Coins. A field called
// "extra" is not part of Coins, so those cases exercise the code that skips unknown values;
// "coinAmount" and "names" exercise the code that reads known ones.
std::vector<PayloadCase> BadPayloads() {
  return {
      {"string length past the end",
       [](BinaryWriter& w) {
         w.WriteU32(1);
         Field(w, "extra", WireType::String);
         // Only 8 bytes follow. Adding this length to an offset in 32 bits would wrap round to a
         // small number, so the check has to compare it with the bytes left.
         w.WriteU32(0xFFFFFFF0u);
         w.WriteRaw(std::vector<std::uint8_t>(8, 'x'));
       }},
      {"absurd list count",
       [](BinaryWriter& w) {
         w.WriteU32(1);
         Field(w, "names", WireType::List);
         w.WriteU8(static_cast<std::uint8_t>(WireType::String));
         // Claims about two billion strings with four bytes of data behind them. Reserving space
         // by the count alone would exhaust memory before the shortage of data was noticed.
         w.WriteU32(0x7FFFFFFFu);
         w.WriteU32(0);
       }},
      {"absurd field count", [](BinaryWriter& w) { w.WriteU32(0xFFFFFFFFu); }},
      {"unknown wire type",
       [](BinaryWriter& w) {
         w.WriteU32(1);
         w.WriteString("future");
         // A value of unknown type has no known size, so it cannot be skipped the way an unknown
         // name can.
         w.WriteU8(0x7F);
         w.WriteU32(0);
       }},
      {"field stored with another type",
       [](BinaryWriter& w) {
         w.WriteU32(1);
         Field(w, "coinAmount", WireType::String);
         w.WriteString("12");
       }},
      {"list element of another type",
       [](BinaryWriter& w) {
         w.WriteU32(1);
         Field(w, "names", WireType::List);
         w.WriteU8(static_cast<std::uint8_t>(WireType::Int32));
         w.WriteU32(1);
         w.WriteU32(5);
       }},
      {"bool that is neither 0 nor 1",
       [](BinaryWriter& w) {
         w.WriteU32(1);
         Field(w, "extra", WireType::Bool);
         w.WriteU8(2);
       }},
      {"nesting deeper than any record",
       [](BinaryWriter& w) {
         w.WriteU32(1);
         Field(w, "extra", WireType::List);
         // A list is an element type, a count and the elements, so every pass opens one more list
         // inside the last. A skip that recurses without a depth limit would overflow the stack
         // here.
         for (int i = 0; i < 10000; ++i) {
           w.WriteU8(static_cast<std::uint8_t>(WireType::List));
           w.WriteU32(1);
         }
         w.WriteU8(static_cast<std::uint8_t>(WireType::Int32));
         w.WriteU32(0);
       }},
      {"trailing bytes",
       [](BinaryWriter& w) {
         w.WriteU32(0);
         w.WriteU8(0);
       }},
  };
}

TEST(Serializer, DamagedPayloadsAreDecodeErrors) {
  for (const auto& c : BadPayloads()) {
    SCOPED_TRACE(c.name);
    const auto bytes = Payload(c.body);
    Coins record;
    BinaryReader reader(bytes);
    // Read() throws where TryRead(), used by Decode(), returns false; both must reject the same
    // bytes.
    EXPECT_THROW(reader.Read(record), DecodeError);
    EXPECT_FALSE(Decode<Coins>(bytes));
  }
  // Every cut of a valid payload fails cleanly too.
  const auto good = Encode(FullRecord());
  // Cuts at 0, 7, 14 and so on, stopping short of the full length, which would decode.
  for (std::size_t n = 0; n < good.size(); n += 7) {
    EXPECT_FALSE(Decode<Everything>({good.begin(), good.begin() + static_cast<long>(n)})) << n;
  }
}

// --- record files ----------------------------------------------------------------

class RecordFiles : public ::testing::Test {
 protected:
  RecordFiles() {
    std::string pattern = (fs::temp_directory_path() / "cw-records-XXXXXX").string();
    // mkdtemp() replaces the X's in place, so it needs the writable string buffer.
    dir_ = ::mkdtemp(pattern.data());
    Storage::SetDataDir(dir_);
    previousSink_ = Debug::SetSink([this](const LogRecord& r) { logs_.push_back(r); });
  }
  ~RecordFiles() override {
    // The sink captures this and writes to logs_, so it has to be taken out before the members are
    // destroyed.
    Debug::SetSink(std::move(previousSink_));
    fs::remove_all(dir_);
  }

  // Counts Error records whose message contains the fragment. Tests compare with exactly 1, so a
  // second report of the same damage fails too.
  int Errors(std::string_view fragment) const {
    int n = 0;
    for (const auto& r : logs_) {
      n += r.level == LogLevel::Error && r.message.find(fragment) != std::string::npos;
    }
    return n;
  }

  fs::path dir_;
  std::vector<LogRecord> logs_;
  Debug::Sink previousSink_;
};

TEST_F(RecordFiles, SaveThenLoadRoundTripsAtomically) {
  const fs::path file = dir_ / "everything.dat";
  const Everything in = FullRecord();
  RecordFile::Save(file, in, "Everything");
  Coins coins;
  coins.coinAmount = 12;
  RecordFile::Save(file, coins, "Coins");  // replaces the bigger file whole

  EXPECT_EQ(RecordFile::Load<Coins>(file, "Coins"), coins);
  EXPECT_FALSE(fs::exists(dir_ / "everything.dat.tmp"));

  // Relative paths land in the data folder.
  RecordFile::Save("everything.dat", in, "Everything");
  EXPECT_EQ(RecordFile::Load<Everything>(file, "Everything"), in);
  EXPECT_TRUE(logs_.empty());
}

TEST_F(RecordFiles, MissingFileIsSilentlyEmpty) {
  EXPECT_EQ(RecordFile::Load<Coins>(dir_ / "none.dat", "Coins"), std::nullopt);
  EXPECT_TRUE(logs_.empty());
  EXPECT_FALSE(fs::exists(dir_ / "none.dat.corrupt"));
}

TEST_F(RecordFiles, SaveFailuresThrow) {
  EXPECT_THROW(RecordFile::Save(dir_ / "gone" / "coins.dat", Coins{}, "Coins"), std::runtime_error);
  EXPECT_FALSE(fs::exists(dir_ / "gone"));
}

TEST_F(RecordFiles, UnreadableFileReadsAsAbsentAndIsNeverReplaced) {
  // A folder under the file's name exists but cannot be read as a file, which sets this apart from
  // a missing one. Its child keeps it from being removed as an empty folder.
  fs::create_directories(dir_ / "coins.dat" / "inside");
  const auto read = RecordFile::Read<Coins>(dir_ / "coins.dat", "Coins");
  EXPECT_EQ(read.status, RecordStatus::Unreadable);
  EXPECT_EQ(read.record, std::nullopt);
  EXPECT_EQ(Errors("coins.dat"), 1);
  EXPECT_THROW(RecordFile::Save(dir_ / "coins.dat", Coins{}, "Coins"), std::runtime_error);
  EXPECT_TRUE(fs::is_directory(dir_ / "coins.dat" / "inside"));
  EXPECT_FALSE(fs::exists(dir_ / "coins.dat.corrupt"));
}

TEST_F(RecordFiles, DamagedFileThatCannotBeMovedAsideIsNotOverwritten) {
  // A folder holds the ".corrupt" name, so the rename fails.
  const fs::path file = dir_ / "coins.dat";
  fs::create_directories(dir_ / "coins.dat.corrupt" / "older");
  const std::vector<std::uint8_t> damaged{'C', 'W', 1, 2, 3};
  Storage::WriteAllBytesAtomic(file, damaged);

  EXPECT_EQ(RecordFile::Read<Coins>(file, "Coins").status, RecordStatus::Unreadable);
  EXPECT_EQ(Errors("cannot move it aside"), 1);
  EXPECT_THROW(RecordFile::Save(file, Coins{}, "Coins"), std::runtime_error);
  EXPECT_EQ(Storage::ReadAllBytes(file), damaged);

  // Once it can be moved aside, the slot is free again.
  fs::remove_all(dir_ / "coins.dat.corrupt");
  EXPECT_EQ(RecordFile::Read<Coins>(file, "Coins").status, RecordStatus::Undecodable);
  EXPECT_EQ(Storage::ReadAllBytes(dir_ / "coins.dat.corrupt"), damaged);
  // Save() is accepted now because the Read() above has renamed the damaged file, leaving nothing
  // at this path to lose.
  RecordFile::Save(file, Coins{{}, 5, {}}, "Coins");
  EXPECT_EQ(RecordFile::Read<Coins>(file, "Coins").status, RecordStatus::Loaded);
}

std::vector<std::uint8_t> GoodImage() {
  Coins coins;
  coins.coinAmount = 99;
  coins.names = {"a", "bb"};
  return RecordFile::Wrap("Coins", Encode(coins));
}

// Rewrites the trailing checksum so only the structure is wrong.
void Reseal(std::vector<std::uint8_t>& image) {
  image.resize(image.size() - 4);
  BinaryWriter w;
  w.WriteU32(Crc32(image));
  image.insert(image.end(), w.bytes().begin(), w.bytes().end());
}

// Offsets in GoodImage(): magic 0..7, version 8..11, type name length 12..15,
// "Coins" 16..20, payload length 21..28, payload from 29.
constexpr std::size_t kVersionAt = 8;
constexpr std::size_t kPayloadLengthAt = 21;
constexpr std::size_t kPayloadAt = 29;

struct FileCase {
  const char* name;
  std::function<std::vector<std::uint8_t>()> make;
};

std::vector<FileCase> BadFiles() {
  std::vector<FileCase> cases = {
      {"empty file", [] { return std::vector<std::uint8_t>{}; }},
      {"bad magic",
       [] {
         auto b = GoodImage();
         b[0] = 'X';
         Reseal(b);
         return b;
       }},
      {"flipped payload byte",
       [] {
         auto b = GoodImage();
         // Not resealed, so the checksum is what catches it. Payload byte 6 lies in the length of
         // the first field's name, after the 4-byte field count.
         b[kPayloadAt + 6] ^= 0x01;
         return b;
       }},
      {"flipped checksum byte",
       [] {
         auto b = GoodImage();
         b.back() ^= 0x80;
         return b;
       }},
      {"newer format version",
       [] {
         auto b = GoodImage();
         b[kVersionAt] = 2;
         Reseal(b);
         return b;
       }},
      {"payload length past the end",
       [] {
         auto b = GoodImage();
         // The stated payload now no longer ends where the checksum begins.
         b[kPayloadLengthAt] += 1;
         Reseal(b);
         return b;
       }},
      {"absurd payload length",
       [] {
         auto b = GoodImage();
         for (std::size_t i = 0; i < 8; ++i) b[kPayloadLengthAt + i] = 0xFF;
         Reseal(b);
         return b;
       }},
      {"type name length past the end",
       [] {
         auto b = GoodImage();
         // Byte 15 is the last of the four length bytes, and setting it makes the length at least
         // 127 for a five-letter name.
         b[15] = 0x7F;
         Reseal(b);
         return b;
       }},
      {"record of another type",
       [] { return RecordFile::Wrap("CandleSaveData", Encode(Candle{})); }},
  };
  // Lengths 4, 10, 24 and 34 end inside the magic, the version, the payload length and the
  // payload; the last one lacks a single checksum byte.
  for (std::size_t cut : {std::size_t{4}, kVersionAt + 2, kPayloadLengthAt + 3, kPayloadAt + 5,
                          GoodImage().size() - 1}) {
    cases.push_back({"truncated", [cut] {
                       auto b = GoodImage();
                       b.resize(cut);
                       return b;
                     }});
  }
  for (auto& c : BadPayloads()) {
    // Wrap() adds a correct header and checksum, so the damage gets as far as the payload decoder.
    // The body is copied into the lambda because the list it comes from is gone once the loop
    // ends.
    cases.push_back({c.name, [body = c.body] { return RecordFile::Wrap("Coins", Payload(body)); }});
  }
  return cases;
}

TEST_F(RecordFiles, UndecodableFilesAreReportedAndMovedAside) {
  const fs::path file = dir_ / "coins.dat";
  const fs::path aside = dir_ / "coins.dat.corrupt";
  Storage::WriteAllBytesAtomic(aside, std::vector<std::uint8_t>{1, 2, 3});  // an older one

  for (const auto& c : BadFiles()) {
    SCOPED_TRACE(c.name);
    // Cleared per case, so the count of 1 below belongs to this file alone.
    logs_.clear();
    const auto bytes = c.make();
    Storage::WriteAllBytesAtomic(file, bytes);

    EXPECT_EQ(RecordFile::Read<Coins>(file, "Coins").status, RecordStatus::Undecodable);
    EXPECT_EQ(Errors(file.string()), 1);
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(Storage::ReadAllBytes(aside), bytes);  // kept, replacing the older one
  }

  // The slot is free again for a good save.
  RecordFile::Save(file, Coins{{}, 3, {}}, "Coins");
  EXPECT_EQ(RecordFile::Load<Coins>(file, "Coins")->coinAmount, 3);
}

}  // namespace
}  // namespace cw
