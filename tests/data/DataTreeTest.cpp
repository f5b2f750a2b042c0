// Checks of the shipped data tree: every name a level or start-up file uses leads to real data.
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "Core/CoreEngine.h"
#include "Core/Level.h"
#include "Core/System.h"
#include "Serialization/DataFiles.h"
#include "TestSupport.h"

namespace fs = std::filesystem;

namespace {

// Built from the source folder, so these checks read the repository's own data whatever the
// working directory is.
const fs::path kData = fs::path(QUILLO_SOURCE_DIR) / "Data";

// One named rectangle of a sheet. The atlas field holds the name of the description file, which
// lets frames from different sheets be told apart after they are collected in one list.
struct Entry {
    std::string atlas;
    std::string name;
    int x, y, w, h;
};

// The width and height are what the XML claims; they are compared with the real image later. The
// imagePath is relative to the Spritesheet folder.
struct Atlas {
    std::string file;
    std::string imagePath;
    int width = 0, height = 0;
    std::vector<Entry> entries;
};

// Width and height from a PNG's header; false when the file is no PNG.
bool PngSize(const fs::path& path, int& width, int& height) {
    std::ifstream in(path, std::ios::binary);
    // 24 bytes reach just to the end of the height: 8 of signature, 8 of chunk length and type,
    // then 4 each for width and height. A shorter file fails the read.
    unsigned char header[24] = {};
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return false;
    const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!std::equal(signature, signature + 8, header)) return false;
    // PNG stores numbers with the highest byte first, so the bytes 0, 0, 2, 0 give 2 * 256 = 512.
    // Widening to uint32_t before the shift keeps a high top byte from overflowing a signed int.
    auto be32 = [&](int at) {
        return static_cast<int>((uint32_t(header[at]) << 24) | (uint32_t(header[at + 1]) << 16) |
                                (uint32_t(header[at + 2]) << 8) | uint32_t(header[at + 3]));
    };
    width = be32(16);
    height = be32(20);
    return true;
}

// The atlas descriptions the renderer reads: folder entries matching "(.*?)(.xml)" as a whole.
std::vector<Atlas> LoadAtlases() {
    std::vector<Atlas> atlases;
    const std::regex pattern("(.*?)(.xml)");
    // Directory iteration has no specified order, so a "later" atlas in BoundEntry means later in
    // whatever order this loop met them.
    for (const auto& item : fs::directory_iterator(kData / "Art" / "Spritesheet")) {
        const std::string name = item.path().filename().string();
        // The whole name has to match: "a.xml" is read, "a.xml.bak" is skipped.
        if (!std::regex_match(name, pattern)) continue;
        Atlas atlas;
        atlas.file = name;
        tinyxml2::XMLDocument doc;
        EXPECT_EQ(doc.LoadFile(item.path().c_str()), tinyxml2::XML_SUCCESS) << name;
        const tinyxml2::XMLElement* root = doc.FirstChildElement("TextureAtlas");
        EXPECT_NE(root, nullptr) << name << " has no TextureAtlas element";
        // ASSERT macros need a function returning void, so the failure is recorded by EXPECT and
        // the file is then skipped by hand.
        if (!root) continue;
        atlas.imagePath = root->Attribute("imagePath") ? root->Attribute("imagePath") : "";
        atlas.width = root->IntAttribute("width");
        atlas.height = root->IntAttribute("height");
        for (auto* e = root->FirstChildElement(); e; e = e->NextSiblingElement()) {
            // Attribute returns null when the attribute is missing, and a std::string must not be
            // built from null. A missing name becomes "" and a missing number 0, which the atlas
            // test then reports for the name and the size.
            atlas.entries.push_back({name, e->Attribute("n") ? e->Attribute("n") : "", e->IntAttribute("x"),
                                     e->IntAttribute("y"), e->IntAttribute("w"), e->IntAttribute("h")});
        }
        atlases.push_back(atlas);
    }
    return atlases;
}

// The first entry per atlas whose name lies inside the source, a later atlas winning, as sprites bind.
const Entry* BoundEntry(const std::vector<Atlas>& atlases, const std::string& source) {
    const Entry* found = nullptr;
    for (const auto& atlas : atlases) {
        for (const auto& entry : atlas.entries) {
            if (source.find(entry.name) != std::string::npos) {
                found = &entry;
                // Leaves only the inner loop. The search goes on with the next atlas, whose match
                // replaces this one. The result points into the caller's vector, which must
                // outlive it and stay unchanged.
                break;
            }
        }
    }
    return found;
}

// Matches the opposite way round from BoundEntry: here the entry's name contains the key, so one
// key collects many frames. They come in atlas order and then in entry order, which callers rely
// on when they index the result or take its last element. The pointers refer to the caller's
// vector.
std::vector<const Entry*> AnimationFrames(const std::vector<Atlas>& atlases, const std::string& key) {
    std::vector<const Entry*> frames;
    for (const auto& atlas : atlases)
        for (const auto& entry : atlas.entries)
            if (entry.name.find(key) != std::string::npos) frames.push_back(&entry);
    return frames;
}

// One value found in a level file, kept with its file name and key so that a failure message can
// say where it came from.
struct Use {
    std::string file;
    std::string key;
    std::string value;
};

// Every property element of the given keys in a level file of the current format.
std::vector<Use> PropertyUses(const fs::path& path, const std::set<std::string>& keys) {
    std::vector<Use> uses;
    tinyxml2::XMLDocument doc;
    EXPECT_EQ(doc.LoadFile(path.c_str()), tinyxml2::XML_SUCCESS) << path;
    const tinyxml2::XMLElement* root = doc.RootElement();
    if (!root) return uses;
    // The format has fixed depth: objects under the root, components under objects, properties
    // under components. The key is the "name" attribute and the value is the element's text. A
    // property without text is kept as "", and callers decide what that means.
    for (auto* object = root->FirstChildElement(); object; object = object->NextSiblingElement())
        for (auto* component = object->FirstChildElement(); component; component = component->NextSiblingElement())
            for (auto* property = component->FirstChildElement(); property; property = property->NextSiblingElement()) {
                const char* key = property->Attribute("name");
                if (key && keys.count(key))
                    uses.push_back({path.filename().string(), key, property->GetText() ? property->GetText() : ""});
            }
    return uses;
}

std::vector<fs::path> LevelFiles() {
    std::vector<fs::path> files;
    for (const auto& item : fs::directory_iterator(kData / "Level"))
        if (item.path().extension() == ".xml") files.push_back(item.path());
    return files;
}

// The root element's name tells the formats apart. A file that cannot be parsed counts as not
// legacy, so in the sprite source test it goes on to PropertyUses, which reports the load failure.
bool IsLegacy(const fs::path& path) {
    tinyxml2::XMLDocument doc;
    return doc.LoadFile(path.c_str()) == tinyxml2::XML_SUCCESS && doc.RootElement() &&
           std::string(doc.RootElement()->Name()) == "Level";
}

// Sprite sources of the older format.
std::vector<Use> LegacySources(const fs::path& path) {
    std::vector<Use> uses;
    tinyxml2::XMLDocument doc;
    doc.LoadFile(path.c_str());
    // Call this only for files that IsLegacy accepted. That check has established that the file
    // parses and has a Level root, which the chained call depends on.
    const tinyxml2::XMLElement* list = doc.FirstChildElement("Level")->FirstChildElement("ListOfGameObject");
    EXPECT_NE(list, nullptr);
    if (!list) return uses;
    for (auto* object = list->FirstChildElement(); object; object = object->NextSiblingElement()) {
        EXPECT_NE(object->FirstChildElement("Type"), nullptr) << "object without Type in " << path;
        const tinyxml2::XMLElement* sprite = object->FirstChildElement("SpriteData");
        // An object may have no sprite at all, but one with SpriteData must also give its size and
        // animation speed. SpriteSource itself may be absent.
        if (!sprite) continue;
        EXPECT_NE(sprite->FirstChildElement("SpriteSize"), nullptr);
        EXPECT_NE(sprite->FirstChildElement("AnimationSpeed"), nullptr);
        if (auto* source = sprite->FirstChildElement("SpriteSource"))
            uses.push_back({path.filename().string(), "SpriteSource", source->GetText() ? source->GetText() : ""});
    }
    return uses;
}

void ExpectSourceResolves(const std::vector<Atlas>& atlases, const Use& use) {
    const Entry* entry = BoundEntry(atlases, use.value);
    // A value ending in ".png" is taken as a file below Data/Art, and anything else as the name of
    // an atlas entry. The length test comes first because the compare position would wrap around
    // for values shorter than four characters.
    const bool imagePath = use.value.size() > 4 && use.value.compare(use.value.size() - 4, 4, ".png") == 0;
    if (imagePath) {
        // An atlas entry inside an image path would take the sprite over.
        EXPECT_EQ(entry, nullptr) << use.file << ": image \"" << use.value << "\" binds to atlas entry "
                                  << (entry ? entry->name : "");
        EXPECT_TRUE(fs::is_regular_file(kData / "Art" / use.value))
            << use.file << ": no image Data/Art/" << use.value;
    } else {
        EXPECT_NE(entry, nullptr) << use.file << ": \"" << use.value << "\" names no atlas entry";
    }
}

}  // namespace

TEST(DataTree, AtlasDescriptionsMatchTheirImages) {
    const auto atlases = LoadAtlases();
    ASSERT_FALSE(atlases.empty());
    for (const auto& atlas : atlases) {
        const fs::path image = kData / "Art" / "Spritesheet" / atlas.imagePath;
        // The fatal checks cover what later steps need: without a readable image there is no real
        // size to hold the rectangles against.
        ASSERT_TRUE(fs::is_regular_file(image)) << atlas.file << " names missing image " << atlas.imagePath;
        int width = 0, height = 0;
        ASSERT_TRUE(PngSize(image, width, height)) << atlas.imagePath << " is no PNG";
        EXPECT_EQ(atlas.width, width) << atlas.file;
        EXPECT_EQ(atlas.height, height) << atlas.file;
        ASSERT_FALSE(atlas.entries.empty()) << atlas.file;
        for (const auto& e : atlas.entries) {
            EXPECT_FALSE(e.name.empty()) << atlas.file << ": an entry without a name matches every sprite";
            EXPECT_GT(e.w, 0) << e.name;
            EXPECT_GT(e.h, 0) << e.name;
            EXPECT_GE(e.x, 0) << e.name;
            EXPECT_GE(e.y, 0) << e.name;
            // Touching the edge is allowed: in a sheet 512 wide, x 448 with w 64 ends at exactly
            // 512 and passes, while x 449 would reach outside.
            EXPECT_LE(e.x + e.w, width) << e.name;
            EXPECT_LE(e.y + e.h, height) << e.name;
        }
    }
}

TEST(DataTree, NoAtlasEntryNameLiesInsideAnother) {
    // Sprites bind to the first entry whose name their source contains, so one name inside
    // another would make the longer frame unreachable.
    const auto atlases = LoadAtlases();
    std::vector<const Entry*> all;
    for (const auto& atlas : atlases)
        for (const auto& e : atlas.entries) all.push_back(&e);
    // Both orders of each pair are visited, so it doesn't matter which name is the longer. The
    // comparison is by address, so two separate entries with equal names fail too, even across
    // atlases.
    for (const Entry* a : all)
        for (const Entry* b : all)
            if (a != b) EXPECT_EQ(b->name.find(a->name), std::string::npos) << a->name << " lies in " << b->name;
}

TEST(DataTree, LevelFileSpriteSourcesExist) {
    const auto atlases = LoadAtlases();
    const auto files = LevelFiles();
    ASSERT_FALSE(files.empty());
    // Guards against passing without having tested anything, for instance if neither reader found
    // a sprite source any more.
    int checked = 0;
    for (const auto& file : files) {
        // Both readers return the same Use records, so the checks below need not know which format
        // a file has.
        const auto uses = IsLegacy(file) ? LegacySources(file) : PropertyUses(file, {"spriteSource"});
        for (const auto& use : uses) {
            // An empty source names no sprite; looked up, it would be reported as an unknown atlas
            // entry.
            if (use.value.empty()) continue;
            ExpectSourceResolves(atlases, use);
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}

TEST(DataTree, ParticleSpritesNameAtlasKeys) {
    const auto atlases = LoadAtlases();
    for (const auto& file : LevelFiles()) {
        if (IsLegacy(file)) continue;
        for (const auto& use : PropertyUses(file, {"particleSprite"})) {
            if (use.value.empty()) continue;
            // A leading dot marks a path, resolved from Data/Art. Other values are keys that need
            // at least one atlas entry containing them.
            if (use.value[0] == '.') {
                EXPECT_TRUE(fs::is_regular_file(kData / "Art" / use.value)) << use.file << ": " << use.value;
            } else {
                EXPECT_FALSE(AnimationFrames(atlases, use.value).empty())
                    << use.file << ": particle key \"" << use.value << "\" matches no atlas entry";
            }
        }
    }
}

TEST(DataTree, PlayerAnimationKeysMatchFramesOfOneSheet) {
    const auto atlases = LoadAtlases();
    const std::set<std::string> keys = {"playerBack", "playerFront", "playerLeft", "playerRight",
                                        "grabFront",  "grabLeft",    "grabRight",  "grabBack"};
    for (const auto& file : LevelFiles()) {
        if (IsLegacy(file)) continue;
        // Each value is checked on its own, so the frames of one direction must agree in sheet and
        // size, but two directions may use different sheets.
        for (const auto& use : PropertyUses(file, keys)) {
            const auto frames = AnimationFrames(atlases, use.value);
            // This has to be fatal, because frames.back() below is undefined on an empty vector.
            ASSERT_FALSE(frames.empty()) << use.file << ": " << use.key << " \"" << use.value << "\"";
            // Every frame is drawn with the texture and quad of the last match.
            for (const Entry* f : frames) {
                EXPECT_EQ(f->atlas, frames.back()->atlas) << use.value;
                EXPECT_EQ(f->w, frames.back()->w) << use.value;
                EXPECT_EQ(f->h, frames.back()->h) << use.value;
            }
        }
    }
}

TEST(DataTree, ScriptArtOfThePlayersExists) {
    const auto atlases = LoadAtlases();
    EXPECT_TRUE(fs::is_regular_file(kData / "Art" / "GameObjects" / "shadowplayer.png"));
    EXPECT_TRUE(fs::is_regular_file(kData / "Art" / "GameObjects" / "WhiteBlock.png"));
    // The key "ActionBtn" has to collect at least three frames, although only the first two are
    // tied to prompt sources below.
    EXPECT_GE(AnimationFrames(atlases, "ActionBtn").size(), 3u);
    EXPECT_FALSE(AnimationFrames(atlases, "guardsweat").empty());
    // The prompt sources bind to the first and second prompt frames.
    const Entry* one = BoundEntry(atlases, "ActionBtn1.png");
    const Entry* two = BoundEntry(atlases, "ActionBtn2.png");
    ASSERT_NE(one, nullptr);
    ASSERT_NE(two, nullptr);
    const auto frames = AnimationFrames(atlases, "ActionBtn");
    // Compares addresses, which works because both lookups point into the same atlases. It ties
    // the numbering to the order in the sheet: the entry for prompt 1 must come before the one for
    // prompt 2.
    EXPECT_EQ(one, frames[0]);
    EXPECT_EQ(two, frames[1]);
}

TEST(DataTree, GridSheetHasFourByEightCells) {
    int width = 0, height = 0;
    ASSERT_TRUE(PngSize(kData / "Art" / "TestP2SS.png", width, height));
    EXPECT_EQ(width % 4, 0);
    EXPECT_EQ(height % 8, 0);
    // The cells must be square as well as whole: an image of 256 by 512 would give 64 by 64.
    EXPECT_EQ(width / 4, height / 8);
}

TEST(DataTree, StartupFilesNameRealSystemsAndLevel) {
    std::vector<std::string> lines;
    ASSERT_TRUE(Engine::ReadTextLines((kData / "Startup" / "Core.txt").string(), lines));
    ASSERT_FALSE(lines.empty());
    std::set<std::string> seen;
    for (const auto& line : lines) {
        bool known = false;
        // The comparison is exact, so a stray blank at the end of a line in Core.txt makes its
        // name unknown.
        for (const auto& prototype : Engine::gSystemPrototypes) known = known || prototype->GetName() == line;
        EXPECT_TRUE(known) << "Core.txt names no system \"" << line << "\"";
        // insert reports false in its second value when the name is already in the set, which
        // reveals a repeated line.
        EXPECT_TRUE(seen.insert(line).second) << line << " listed twice";
    }
    std::vector<std::string> level;
    ASSERT_TRUE(Engine::ReadTextLines((kData / "Startup" / "Level.txt").string(), level));
    ASSERT_FALSE(level.empty());
    // kLevelQuit is taken here as the sign that the name leads to no playable level. Only the
    // first line of the file is looked at.
    EXPECT_NE(Engine::LevelIdFromName(level[0]), Engine::kLevelQuit) << "Level.txt names no level: " << level[0];
}

TEST(DataTree, ControlsFilesHoldTheFiveBindings) {
    QuilloTest::DataSandbox sandbox;
    // LoadControls is given a player number and no path, so the shipped folder is copied to where
    // it will look.
    sandbox.CopyFromRepo("Controls");
    // W S A D E; the arrows and M.
    const std::map<int, std::vector<int32_t>> expected = {{1, {87, 83, 65, 68, 69}}, {2, {38, 40, 37, 39, 77}}};
    for (const auto& [player, codes] : expected) {
        // No expected code is 0, so a binding that the file leaves out shows up as a mismatch.
        int32_t fields[5] = {0, 0, 0, 0, 0};
        const char* names[5] = {"keyboardUp", "keyboardDown", "keyboardLeft", "keyboardRight", "keyboardAction"};
        std::vector<Engine::Property> bindings;
        // Each binding carries the address of its field, and LoadControls writes through it; the
        // array must therefore outlive the call.
        for (int i = 0; i < 5; ++i) bindings.push_back({names[i], Engine::kPropertyInt, &fields[i]});
        ASSERT_TRUE(Engine::LoadControls(player, bindings)) << "Player" << player;
        for (int i = 0; i < 5; ++i) EXPECT_EQ(fields[i], codes[i]) << "Player" << player << " " << names[i];
    }
}

TEST(DataTree, CheckpointFilesGiveDistinctStarts) {
    QuilloTest::DataSandbox sandbox;
    sandbox.CopyFromRepo("CheckPoint");
    Engine::Transform one, two;
    // The starting value is a marker: a coordinate that the file does not supply would still read
    // 9999 after loading.
    one.translation = Engine::Vec3(9999.0f, 9999.0f, 9999.0f);
    two.translation = one.translation;
    ASSERT_TRUE(Engine::LoadCheckpoint("Player1", &one));
    ASSERT_TRUE(Engine::LoadCheckpoint("Player2", &two));
    // All three coordinates are given, and the players do not start on top of each other.
    EXPECT_NE(one.translation.x, 9999.0f);
    EXPECT_NE(one.translation.y, 9999.0f);
    EXPECT_NE(one.translation.z, 9999.0f);
    EXPECT_NE(two.translation.z, 9999.0f);
    // Sharing one coordinate is fine; only equal x and equal y together count as the same place.
    // Depth does not separate the players.
    EXPECT_FALSE(one.translation.x == two.translation.x && one.translation.y == two.translation.y);
}

TEST(DataTree, NoStartFileHidesTheCheckpoints) {
    // The players read their checkpoint only while "../Data/Player<n>.xml" is missing.
    EXPECT_FALSE(fs::exists(kData / "Player1.xml"));
    EXPECT_FALSE(fs::exists(kData / "Player2.xml"));
}

TEST(DataTree, EvidenceFolderHoldsOnlyEmptyProgressFiles) {
    // The ending counts the lines of every file in the folder.
    std::set<std::string> names;
    for (const auto& item : fs::directory_iterator(kData / "Evidence")) {
        names.insert(item.path().filename().string());
        EXPECT_TRUE(item.is_regular_file()) << item.path();
        // A shipped file with even one line in it would add to the ending's count before anything
        // was found.
        EXPECT_EQ(fs::file_size(item.path()), 0u) << item.path();
    }
    const std::set<std::string> expected = {"OptionalEvidences14.txt", "OptionalEvidences18.txt",
                                            "OptionalEvidences26.txt", "OptionalEvidences27.txt"};
    // Comparing whole sets makes an extra file fail just as a missing one does.
    EXPECT_EQ(names, expected);
}

TEST(DataTree, FolderNamesAreThoseTheGameOpens) {
    for (const char* folder : {"Startup", "Level", "Art", "Art/Spritesheet", "Art/GameObjects", "Audio", "Fonts",
                               "Shader", "Controls", "Cheat", "CheckPoint", "Evidence", "PatrolPath", "PutFirePath"})
        EXPECT_TRUE(fs::is_directory(kData / folder)) << folder;
}
