// Reading data files field by field and keeping records in a random-access file.
#include "console/files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "console/console.h"
#include "file_size_limit.h"
#include "ordinary_user.h"

namespace vurn {
namespace {

namespace fs = std::filesystem;

// Gives each test a folder of its own and removes it with all its files afterwards. The process
// number and the test's name are both in the folder's name, so test programs running side by side
// do not share files.
class FilesTest : public ::testing::Test {
 protected:
  FilesTest() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    folder = fs::temp_directory_path() /
             ("vurn_files_" + std::to_string(getpid()) + "_" + test->name());
    fs::create_directories(folder);
  }
  ~FilesTest() override { fs::remove_all(folder); }

  std::string write(const std::string& name, const std::string& content) {
    const std::string path = (folder / name).string();
    // Binary mode keeps the line ends and the end mark byte for byte. The stream is a temporary,
    // so the file is written out and closed before the path is returned.
    std::ofstream(path, std::ios::binary) << content;
    return path;
  }
  SequentialFile open(const std::string& name, const std::string& content) {
    // The short name is what messages show; the path is what gets opened.
    return SequentialFile(name, write(name, content));
  }
  // Catches ConsoleError alone; an exception of another type goes on and fails the test.
  template <typename Read>
  std::string errorOf(Read read) {
    try {
      read();
    } catch (const ConsoleError& e) {
      return e.what();
    }
    return "no error";
  }

  fs::path folder;
};

TEST_F(FilesTest, FieldsOfOneLine) {
  // Quotes protect the comma in "Smith, J", and blanks around an unquoted field are dropped. A
  // space also ends a number, so ".5 7" is two items. The line end after the 7 is not a further
  // item, so eof is true at once.
  SequentialFile f = open("COUR  1", "1,2.5, -3 ,4E2,\"Smith, J\",  42,plain text  ,.5 7\r\n");
  EXPECT_FLOAT_EQ(f.readNumber(), 1.0f);
  EXPECT_FLOAT_EQ(f.readNumber(), 2.5f);
  EXPECT_FLOAT_EQ(f.readNumber(), -3.0f);
  EXPECT_FLOAT_EQ(f.readNumber(), 400.0f);
  EXPECT_EQ(f.readString(), "Smith, J");
  EXPECT_FLOAT_EQ(f.readNumber(), 42.0f);
  EXPECT_EQ(f.readString(), "plain text");
  EXPECT_FALSE(f.eof());
  EXPECT_FLOAT_EQ(f.readNumber(), 0.5f);
  EXPECT_FLOAT_EQ(f.readNumber(), 7.0f);
  EXPECT_TRUE(f.eof());
}

TEST_F(FilesTest, OneItemPerLineWithEitherLineEndAndAnEndMark) {
  SequentialFile f = open("OB 4", "C3R4U2\r\nBR2 D1\n\"\"\r\n-12\r\n\r\n\x1aleft over");
  EXPECT_EQ(f.readString(), "C3R4U2");
  EXPECT_EQ(f.readString(), "BR2 D1");
  EXPECT_EQ(f.readString(), "");
  EXPECT_FALSE(f.eof());
  EXPECT_FLOAT_EQ(f.readNumber(), -12.0f);
  EXPECT_FALSE(f.eof());  // a blank line is still a line
  // Reading an item skips the blank line and then meets the end mark. Four items were read before,
  // so the fifth is the one missing.
  EXPECT_EQ(errorOf([&] { f.readString(); }), "OB 4: too few items (item 5 missing)");
  EXPECT_TRUE(f.eof());  // what follows the end mark is not data
}

TEST_F(FilesTest, WholeLinesKeepCommasQuotesAndEmptyLines) {
  // readLine treats commas and quotes as plain text. The last line counts although no line end
  // follows it.
  SequentialFile f = open("ORD  3", "@ORDERS\r\n\r\nSINK \"ALL\", THEN RETURN\nlast");
  EXPECT_EQ(f.readLine(), "@ORDERS");
  EXPECT_EQ(f.readLine(), "");
  EXPECT_EQ(f.readLine(), "SINK \"ALL\", THEN RETURN");
  EXPECT_FALSE(f.eof());
  EXPECT_EQ(f.readLine(), "last");
  EXPECT_TRUE(f.eof());
  EXPECT_NE(errorOf([&] { f.readLine(); }).find("ORD  3: too few lines"), std::string::npos);
}

// Orders that end in blank lines: each is read as an empty line before the end is reached.
TEST_F(FilesTest, BlankLinesBeforeTheEndAreEmptyLines) {
  // Three line ends make three lines; the last one does not open a fourth. An end mark directly
  // after a line end adds no line either, so the second file has two.
  SequentialFile f = open("ORD  9", "RETURN TO BASE\r\n\r\n\n");
  std::vector<std::string> lines;
  while (!f.eof()) lines.push_back(f.readLine());
  EXPECT_EQ(lines, (std::vector<std::string>{"RETURN TO BASE", "", ""}));
  SequentialFile marked = open("ORD  8", "END\r\n\r\n\x1a\r\n");
  lines.clear();
  while (!marked.eof()) lines.push_back(marked.readLine());
  EXPECT_EQ(lines, (std::vector<std::string>{"END", ""}));
}

TEST_F(FilesTest, NumbersSeparatedBySpacesAndAShortFile) {
  SequentialFile f = open("M P", "1 2  3\r\n");
  EXPECT_FLOAT_EQ(f.readNumber(), 1.0f);
  EXPECT_FLOAT_EQ(f.readNumber(), 2.0f);
  EXPECT_FLOAT_EQ(f.readNumber(), 3.0f);
  EXPECT_EQ(errorOf([&] { f.readNumber(); }), "M P: too few items (item 4 missing)");
  SequentialFile empty = open("COUR  2", "");
  EXPECT_TRUE(empty.eof());
  EXPECT_EQ(errorOf([&] { empty.readNumber(); }), "COUR  2: too few items (item 1 missing)");
}

TEST_F(FilesTest, AFieldThatIsNotANumberStops) {
  // Each bad field comes second, after a good 7, so the message must give the right item number
  // and quote the whole field, not just the part that failed.
  for (const char* bad : {"abc", "1.2.3", "1e", "--1", "12x", "+", "."}) {
    SequentialFile f = open("COUR  5", std::string("7,") + bad + ",9");
    f.readNumber();
    EXPECT_EQ(errorOf([&] { f.readNumber(); }),
              std::string("COUR  5: item 2 is not a number: \"") + bad + "\"");
  }
  // Two commas in a row hold an empty field, which is a fault and not a zero.
  SequentialFile gap = open("COUR  6", "1,,3");
  gap.readNumber();
  EXPECT_NE(errorOf([&] { gap.readNumber(); }).find("item 2 is not a number"), std::string::npos);
  // 1E99 is well formed but larger than a float can hold, so it has a message of its own.
  SequentialFile huge = open("COUR  7", "1E99");
  EXPECT_NE(errorOf([&] { huge.readNumber(); }).find("item 1 is out of range"), std::string::npos);
}

TEST_F(FilesTest, MissingOrUnreadableFilesNameTheFile) {
  EXPECT_EQ(errorOf([&] { SequentialFile("OB 9", (folder / "OB 9").string()); }),
            "OB 9: file not found (" + (folder / "OB 9").string() + ")");
  // A folder in place of the file must also stop with the name in front; the rest of the message
  // is left open here.
  fs::create_directory(folder / "OB 8");
  EXPECT_NE(errorOf([&] { SequentialFile("OB 8", (folder / "OB 8").string()); }).find("OB 8: "),
            std::string::npos);
  if (geteuid() != 0) {  // the superuser reads everything
    const std::string path = write("OB 7", "1");
    fs::permissions(path, fs::perms::none);
    EXPECT_EQ(errorOf([&] { SequentialFile("OB 7", path); }), "OB 7: permission denied");
  }
}

class RandomFileTest : public FilesTest {
 protected:
  RandomFile openLog() {
    RandomFile log("LOG1", (folder / "LOG1").string(), 32);
    // The fields fill the record exactly: 2 + 20 + 2 + 8 = 32 bytes. They belong to the open file
    // object, so each opening lays them out again.
    log.field({{"sunk", 2}, {"ship", 20}, {"tons", 2}, {"date", 8}});
    return log;
  }
};

TEST_F(RandomFileTest, RecordsRoundTripThroughTheDisk) {
  {
    RandomFile log = openLog();
    EXPECT_TRUE(fs::exists(folder / "LOG1"));
    EXPECT_EQ(fs::file_size(folder / "LOG1"), 0u);
    log.lset("sunk", mki(1));
    // lset fits text to its field: 12 characters get 8 blanks to fill 20, and the longer date
    // below is cut to its first 8.
    log.lset("ship", "KASHIMA MARU");
    log.lset("tons", mki(-7000));
    log.lset("date", "07-12-1943-extra");
    log.put(3);
    log.close();
  }
  // Writing record 3 into an empty file also makes room for records 1 and 2, hence 96 bytes.
  EXPECT_EQ(fs::file_size(folder / "LOG1"), 3u * 32u);
  RandomFile log = openLog();
  log.get(3);
  EXPECT_EQ(cvi(log.fieldValue("sunk")), 1);
  EXPECT_EQ(log.fieldValue("ship"), "KASHIMA MARU        ");
  EXPECT_EQ(cvi(log.fieldValue("tons")), -7000);
  EXPECT_EQ(log.fieldValue("date"), "07-12-19");
  log.get(2);  // skipped over when record 3 was written
  EXPECT_EQ(log.fieldValue("ship"), std::string(20, '\0'));
  log.get(90);  // past the end
  EXPECT_EQ(cvi(log.fieldValue("sunk")), 0);
  EXPECT_EQ(log.fieldValue("date"), std::string(8, '\0'));
}

TEST_F(RandomFileTest, FaultsNameTheFile) {
  RandomFile log = openLog();
  // Records count from 1, so 0 is refused like a negative number.
  EXPECT_EQ(errorOf([&] { log.get(0); }), "LOG1: bad record number 0");
  EXPECT_EQ(errorOf([&] { log.put(-3); }), "LOG1: bad record number -3");
  EXPECT_EQ(errorOf([&] { log.lset("name", "X"); }), "LOG1: no field named name");
  // Field a takes 30 of the 32 bytes, so the 3 bytes of b would end at 33.
  EXPECT_NE(errorOf([&] { log.field({{"a", 30}, {"b", 3}}); }).find("LOG1: field b ends past"),
            std::string::npos);
  log.close();
  EXPECT_EQ(errorOf([&] { log.get(1); }), "LOG1: file is closed");
  EXPECT_EQ(errorOf([&] { RandomFile("LOG2", (folder / "no" / "LOG2").string(), 32); }),
            "LOG2: file not found (" + (folder / "no" / "LOG2").string() + ")");
  // On Linux this device can be opened, but each write to it fails as on a full disk. Systems
  // without it skip the check.
  if (fs::exists("/dev/full")) {
    RandomFile full("LOG1", "/dev/full", 32);
    EXPECT_EQ(errorOf([&] { full.put(1); }), "LOG1: disk full (/dev/full)");
  }
}

// A log the user may not write (an installed copy's) opens to be read, and only to be read;
// a missing one is not created.
TEST_F(RandomFileTest, ReadOnlyReadsAFileTheUserMayNotWrite) {
  {
    RandomFile log = openLog();
    log.lset("ship", "KASHIMA MARU");
    log.put(1);
  }
  const std::string path = (folder / "LOG1").string();
  fs::permissions(path, fs::perms(0444));
  std::ostringstream errors;
  // The superuser could write despite mode 0444, so the steps run as an ordinary user. EXPECT_EXIT
  // does this in a child process, where results cannot come back through variables; they are
  // matched as text on its standard error. The " +" in the pattern takes up the blanks that fill
  // the ship field.
  EXPECT_EXIT(asOrdinaryUser(
                  [&] {
                    errors << errorOf([&] { RandomFile("LOG1", path, 32); }) << '\n';
                    RandomFile log("LOG1", path, 32, RandomAccess::readOnly);
                    log.field({{"sunk", 2}, {"ship", 20}});
                    log.get(1);
                    errors << log.fieldValue("ship") << '\n';
                    log.get(2);  // past the end
                    // The buffer still held the ship of record 1, so zero bytes here show that
                    // reading past the end clears it.
                    errors << (log.fieldValue("ship") == std::string(20, '\0')) << '\n';
                    errors << errorOf([&] { log.put(1); }) << '\n';
                    return 0;
                  },
                  errors),
              ::testing::ExitedWithCode(0),
              "^LOG1: permission denied \\(" + path + "\\)\nKASHIMA MARU +\n1\n"
              "LOG1: opened only to be read \\(" + path + "\\)\n$");
  const fs::path missing = folder / "LOG2";
  EXPECT_EQ(errorOf([&] { RandomFile("LOG2", missing.string(), 32, RandomAccess::readOnly); }),
            "LOG2: file not found (" + missing.string() + ")");
  EXPECT_FALSE(fs::exists(missing));
}

// A size limit on the process stands for a disk that fills in the middle of a record: the
// record that did not fit is taken back whole, and the records before it stay as they were.
TEST_F(RandomFileTest, RecordThatDoesNotFitIsTakenBackWhole) {
  const fs::path path = folder / "LOG1";
  std::ofstream(path, std::ios::binary) << std::string(89 * 32, 'A');
  RandomFile log = openLog();
  std::string error;
  {
    // The 89 records take 2848 bytes and the limit is 2860, so the write of record 90 breaks off
    // after 12 of its 32 bytes. The file must then be cut back to 2848, or it would end in part of
    // a record. The block keeps the limit to this one put.
    const FileSizeLimit limit(89 * 32 + 12);  // room for 12 bytes of record 90
    error = errorOf([&] { log.put(90); });
  }
  EXPECT_EQ(error, "LOG1: file too large (" + path.string() + ")");
  EXPECT_EQ(fs::file_size(path), 89u * 32);
  // The file object stays usable after the failed put.
  log.get(89);
  EXPECT_EQ(log.fieldValue("ship"), std::string(20, 'A'));
}

TEST(TwoByteIntegers, AreLittleEndianTwosComplement) {
  // 258 is 0x0102 and is stored with its low byte 02 first; -2 is 0xFFFE and becomes FE FF.
  // Strings that hold a zero byte are given their length, since a plain literal would end there.
  const std::pair<int, std::string> cases[] = {
      {258, "\x02\x01"}, {-2, "\xFE\xFF"}, {-1, "\xFF\xFF"},
      {-32768, std::string("\x00\x80", 2)}, {32767, "\xFF\x7F"}, {0, std::string(2, '\0')}};
  for (const auto& [value, bytes] : cases) {
    EXPECT_EQ(mki(value), bytes) << value;
    EXPECT_EQ(cvi(bytes), value) << value;
  }
  // cvi reads the first two bytes and ignores the rest, but fewer than two are a fault. mki
  // refuses 32768, one more than two signed bytes can hold, instead of wrapping to -32768.
  EXPECT_EQ(cvi(std::string_view("\x05\x00rest", 6)), 5);
  EXPECT_THROW(mki(32768), ConsoleError);
  EXPECT_THROW(cvi("A"), ConsoleError);
}

}  // namespace
}  // namespace vurn
