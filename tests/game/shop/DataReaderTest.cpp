/*
 * Checks reading and writing of text and XML records below one data folder, and the refusal of
 * names that lead out of it. The fixture points DataReader at a folder that has a sibling, so an
 * escape would have a real file to hit. A small record type with its two conversion functions
 * serves for the XML round trip.
 */
#include "game/shop/DataReader.h"

#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace shop_test {
namespace {

namespace model = game::Palvex::Shop;
using model::DataReader;

struct Note {
    std::string title;
    int stars = 0;
};

model::XmlRecord ToXmlRecord(const Note& note) {
    return {"Note", {{"title", note.title}, {"stars", std::to_string(note.stars)}}};
}

// The unnamed pointer is never read; its type alone tells this overload apart from one for another
// record type. A wrong type name or an absent field gives no value.
std::optional<Note> FromXmlRecord(const model::XmlRecord& record, const Note*) {
    const std::string* title = record.Field("title");
    const std::string* stars = record.Field("stars");
    if (record.type != "Note" || title == nullptr || stars == nullptr) {
        return std::nullopt;
    }
    return Note{*title, std::stoi(*stars)};
}

// The data folder is a temp folder, with a sibling outside it.
class DataFolder : public ::testing::Test {
protected:
    void SetUp() override {
        inside = root.path() / "data";
        outside = root.path() / "elsewhere";
        std::filesystem::create_directories(inside);
        std::filesystem::create_directories(outside);
        DataReader::SetPersistentDataPath(inside);
    }
    // The path is static state that outlives the fixture, so it is cleared before the next test.
    void TearDown() override { DataReader::SetPersistentDataPath({}); }

    testing_support::TempFolder root;
    std::filesystem::path inside;
    std::filesystem::path outside;
};

TEST_F(DataFolder, FilesAreWrittenAndReadInsideTheFolder) {
    // The name has neither an extension nor an existing parent: ".json" is added and "lists" is
    // created. Reading accepts the name with or without the extension.
    EXPECT_TRUE(DataReader::WriteFile("{\"a\":[]}", "lists/first"));
    EXPECT_TRUE(std::filesystem::exists(inside / "lists" / "first.json"));
    EXPECT_EQ(DataReader::ReadFile("lists/first.json"), "{\"a\":[]}");
    EXPECT_EQ(DataReader::ReadFile("missing"), "");
    EXPECT_TRUE(DataReader::WriteFile("short", "lists/first"));
    EXPECT_EQ(DataReader::ReadFile("lists/first"), "short") << "a write replaces the whole text";
}

TEST_F(DataFolder, ANameThatLeavesTheFolderIsRefused) {
    std::ofstream(outside / "secret.json") << "kept";
    // "link/secret" contains no ".." and looks harmless as text, so refusing it takes resolving
    // the link.
    std::filesystem::create_directory_symlink(outside, inside / "link");
    const std::string absolute = (outside / "secret.json").string();
    for (const std::string& name :
         {std::string("../elsewhere/secret"), std::string("lists/../../elsewhere/secret"), absolute,
          std::string("link/secret"), std::string("")}) {
        // A new capture for each name, so that an earlier refusal cannot pass for this one.
        testing_support::LogCapture log;
        EXPECT_EQ(DataReader::ReadFile(name), "") << name;
        EXPECT_FALSE(DataReader::WriteFile("overwritten", name)) << name;
        EXPECT_FALSE(log.LineWith({"refused"}).empty()) << name;
    }
    std::ifstream kept(outside / "secret.json");
    std::string text;
    // Reads one word, which is enough: the text has no spaces, and an overwritten file would give
    // "overwritten".
    kept >> text;
    EXPECT_EQ(text, "kept");
}

TEST_F(DataFolder, XmlRecordsRoundTripAndAMissingFileWarns) {
    // Uses characters that have a meaning in XML, so the title survives only if it is escaped on
    // saving and restored on loading.
    const Note note{"fish & <chips> \"now\"", 3};
    ASSERT_TRUE(DataReader::SaveXML("notes/one.xml", note));
    const std::optional<Note> read = DataReader::LoadXML<Note>("notes/one.xml");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->title, note.title);
    EXPECT_EQ(read->stars, 3);
    testing_support::LogCapture log;
    EXPECT_FALSE(DataReader::LoadXML<Note>("notes/none.xml").has_value());
    EXPECT_FALSE(log.LineWith({"notes/none.xml is empty"}).empty());
    // In turn: an unclosed root, a different record type, an element nested inside a field, and
    // text that is no XML.
    for (const char* text :
         {"<Note><title>a</title>", "<Other><title>a</title><stars>1</stars></Other>",
          "<Note><title><b>a</b></title><stars>1</stars></Note>", "plain"}) {
        EXPECT_FALSE(DataReader::LoadXMLContent<Note>(text).has_value()) << text;
    }
}

} // namespace
} // namespace shop_test
