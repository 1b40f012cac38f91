#include "game/state/GlobalLifes.hpp"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>

#include "engine/JsonInput.hpp"

namespace qv {

using Json = nlohmann::ordered_json;

namespace {

// The saved fields of one side (the state or the defaults), so that the
// three conversions share one key layout.
struct SavedFields {
    std::string& language;
    int& chapter;
    int& nChapter;
    bool& isMusic;
    Acts& acts;
    Decisions& decisions;
    Items& items;
    bool& isColInTeam;
    bool& isCudInTeam;
    Cache& cache;
    TextSpeed& textSpeed;
};

constexpr int ACTS_KEY = 4;
constexpr int DECISIONS_KEY = 19;
constexpr int ITEMS_KEY = 34;
constexpr int COL_KEY = 54;
constexpr int CUD_KEY = 55;
constexpr int CACHE_KEY = 56;
// Members added after the first 156.
constexpr int TEXT_SPEED_KEY = 156;

std::string key(int number) { return std::to_string(number); }

template <typename List>
void listToJson(Json& image, int firstKey, const List& list) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        image[key(firstKey + static_cast<int>(i))] = list[i];
    }
}

void toJson(Json& image, const SavedFields& f) {
    image["0"] = f.language;
    image["1"] = f.chapter;
    image["2"] = f.nChapter;
    image["3"] = f.isMusic;
    listToJson(image, ACTS_KEY, f.acts);
    listToJson(image, DECISIONS_KEY, f.decisions);
    listToJson(image, ITEMS_KEY, f.items);
    image[key(COL_KEY)] = f.isColInTeam;
    image[key(CUD_KEY)] = f.isCudInTeam;
    listToJson(image, CACHE_KEY, f.cache);
    image[key(TEXT_SPEED_KEY)] = textSpeedName(f.textSpeed);
}

// Reads the image into the fields. A key sets its field only when it is
// present and holds a value of the right type and range; a bad value is
// reported and leaves the field alone.
class VarReader {
public:
    VarReader(const Json& image, Console& console) : image_(image), console_(console) {}

    void number(int k, int& field, long lo = std::numeric_limits<int32_t>::min(),
                long hi = std::numeric_limits<int32_t>::max()) {
        const Json* value = find(k);
        if (value == nullptr) {
            return;
        }
        const std::optional<long> whole = wholeNumber(*value);
        if (!whole || *whole < lo || *whole > hi) {
            reject(k, "a whole number from " + std::to_string(lo) + " to " + std::to_string(hi));
            return;
        }
        field = static_cast<int>(*whole);
    }

    void flag(int k, bool& field) {
        const Json* value = find(k);
        if (value == nullptr) {
            return;
        }
        if (!value->is_boolean()) {
            reject(k, "true or false");
            return;
        }
        field = value->get<bool>();
    }

    void name(int k, std::string& field) {
        const Json* value = find(k);
        if (value == nullptr) {
            return;
        }
        if (!value->is_string() || !GlobalLifes::isPlainName(value->get<std::string>())) {
            reject(k, "a folder name of 1 to 32 letters, digits, _ or -");
            return;
        }
        field = value->get<std::string>();
    }

    void speed(int k, TextSpeed& field) {
        const Json* value = find(k);
        if (value == nullptr) {
            return;
        }
        const std::optional<TextSpeed> s =
            value->is_string() ? textSpeedFromName(value->get<std::string>()) : std::nullopt;
        if (!s) {
            reject(k, "\"normal\", \"fast\" or \"instant\"");
            return;
        }
        field = *s;
    }

    template <typename List>
    void list(int firstKey, List& list) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            number(firstKey + static_cast<int>(i), list[i]);
        }
    }

private:
    const Json* find(int k) const {
        const auto it = image_.find(key(k));
        return it == image_.end() ? nullptr : &*it;
    }

    static std::optional<long> wholeNumber(const Json& value) {
        if (value.is_number_integer()) {
            if (value.is_number_unsigned()) {
                const auto u = value.get<std::uint64_t>();
                if (u > static_cast<std::uint64_t>(std::numeric_limits<int32_t>::max())) {
                    return std::nullopt;
                }
                return static_cast<long>(u);
            }
            return static_cast<long>(value.get<std::int64_t>());
        }
        if (value.is_number_float()) {
            const double d = value.get<double>();
            if (!std::isfinite(d) || d != std::floor(d) || std::fabs(d) > 4.0e9) {
                return std::nullopt;
            }
            return static_cast<long>(d);
        }
        return std::nullopt;
    }

    void reject(int k, const std::string& expected) {
        console_.print("Save file: member \"" + key(k) + "\" ignored, expected " + expected);
    }

    const Json& image_;
    Console& console_;
};

}  // namespace

GlobalLifes::GlobalLifes(UserFolder folder, Console& console)
    : folder_(std::move(folder)), console_(console) {
    path = folder_.pathOf(SAVE_NAME).string();
    // The image starts with the members 0 to 55 from the initial values.
    saveState = Json::object();
    convertToJson();
    for (int k = CACHE_KEY; k < CACHE_KEY + static_cast<int>(cache.size()); ++k) saveState.erase(key(k));
    saveState.erase(key(TEXT_SPEED_KEY));
    cache.fill(0);
    initCache.fill(0);
    claimFolder();
    loadData();
}

GlobalLifes::~GlobalLifes() { settleSaves(); }

void GlobalLifes::reportSaves() {
    for (const FileWrite& w : writes_.takeResults()) {
        if (!w.written()) {
            console_.print("Save file could not be written: " + path + " (" + w.reason + ")");
        } else if (w.status == FileWrite::Status::NotSynced) {
            console_.print("Save file written, but " + w.reason);
        }
    }
}

void GlobalLifes::settleSaves() {
    writes_.finish();
    reportSaves();
}

void GlobalLifes::claimFolder() {
    const std::string root = folder_.root().string();
    std::string reason;
    if (!folder_.create(reason)) {
        folderMissing_ = true;
        console_.print("Save folder could not be created: " + root + " (" + reason + "); progress will not be kept");
        return;
    }
    switch (folder_.lock(LOCK_NAME, lock_, reason)) {
        case UserFolder::LockStatus::Locked:
            folder_.removeStaleTemps(SAVE_NAME);
            return;
        case UserFolder::LockStatus::InUse:
            inUse_ = true;
            console_.print("Save folder " + root + " is in use by another running game; this game will not save");
            return;
        case UserFolder::LockStatus::Unavailable:
            console_.print("Save folder could not be locked (" + reason + "); a second game on it would go unnoticed");
            return;
    }
}

bool GlobalLifes::isPlainName(const std::string& name) {
    if (name.empty() || name.size() > 32) {
        return false;
    }
    for (const char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '_' || c == '-';
        if (!ok) {
            return false;
        }
    }
    return true;
}

bool GlobalLifes::playGateOpen() const {
    return !pause && !storyText && !charText && !menue && !miniGameFinished && miniGameActive;
}

bool GlobalLifes::storyGateOpen() const { return !pause && !storyText && !charText && !menue; }

void GlobalLifes::load_memories() {
    chapterRemember = chapter;
    decisionsRemember = decisions;
    actsRemember = acts;
    itemsRemember = items;
    isColInTeamRemember = isColInTeam;
    isCudInTeamRemember = isCudInTeam;
}

void GlobalLifes::restore_memories() {
    chapter = chapterRemember;
    decisions = decisionsRemember;
    acts = actsRemember;
    items = itemsRemember;
    isColInTeam = isColInTeamRemember;
    isCudInTeam = isCudInTeamRemember;
    isRememberMode = false;
}

void GlobalLifes::put_inventory(int item) {
    for (int& slot : items) {
        if (slot == item) {
            return;
        }
        if (slot == 0) {
            slot = item;
            return;
        }
    }
}

void GlobalLifes::convertToJson() {
    toJson(saveState, SavedFields{language, chapter, nChapter, isMusic, acts, decisions, items,
                                  isColInTeam, isCudInTeam, cache, textSpeed});
}

void GlobalLifes::convertInitToJson() { defaultsInto(saveState); }

void GlobalLifes::defaultsInto(Json& image) {
    toJson(image, SavedFields{initLanguage, initChapter, initNChapter, initIsMusic, initActs, initDecisions,
                              initItems, initIsColInTeam, initIsCudInTeam, initCache, initTextSpeed});
}

void GlobalLifes::convertToVar() {
    VarReader read(saveState, console_);
    read.name(0, language);
    read.number(1, chapter, 0, 7);
    read.number(2, nChapter);
    read.flag(3, isMusic);
    read.list(ACTS_KEY, acts);
    read.list(DECISIONS_KEY, decisions);
    read.list(ITEMS_KEY, items);
    read.flag(COL_KEY, isColInTeam);
    read.flag(CUD_KEY, isCudInTeam);
    read.list(CACHE_KEY, cache);
    read.speed(TEXT_SPEED_KEY, textSpeed);
}

void GlobalLifes::applyDefaults() {
    language = initLanguage;
    chapter = initChapter;
    nChapter = initNChapter;
    isMusic = initIsMusic;
    acts = initActs;
    decisions = initDecisions;
    items = initItems;
    isColInTeam = initIsColInTeam;
    isCudInTeam = initIsCudInTeam;
    cache = initCache;
    textSpeed = initTextSpeed;
}

bool GlobalLifes::writeObject(const Json& object) {
    if (inUse_) {
        console_.print("Not saved: another running game uses the save folder " + folder_.root().string());
        return false;
    }
    reportSaves();
    // The temp file is written here; its sync and the rename over the save
    // (the waiting) happen now, or in the background after any earlier save.
    StagedWrite staged;
    FileWrite w = folder_.stageLine(SAVE_NAME, object.dump(-1, ' ', false, Json::error_handler_t::replace), staged);
    if (w.written() && background_) {
        writes_.push(std::move(staged));
    } else if (w.written()) {
        w = staged.commit();
    }
    if (!w.written()) {
        console_.print("Save file could not be written: " + path + " (" + w.reason + ")");
        return false;
    }
    if (w.status == FileWrite::Status::NotSynced) {
        console_.print("Save file written, but " + w.reason);
    }
    if (onSaved) {
        onSaved();
    }
    return true;
}

std::optional<Json> GlobalLifes::readSaveObject() {
    const FileRead line = folder_.readLine(SAVE_NAME, MAX_LINE_BYTES);
    if (line.status == FileRead::Status::Missing) {
        return std::nullopt;
    }
    std::string why = line.reason;
    if (line.ok()) {
        // A number too large for a double is one bad member, not a broken file.
        std::optional<Json> parsed = parseJsonInput<Json>(nullOverflowingNumbers(line.bytes), why);
        if (parsed && parsed->is_object()) {
            return parsed;
        }
        if (parsed) why = "not a JSON object";
    }
    keepAside(why);
    return std::nullopt;
}

void GlobalLifes::keepAside(const std::string& why) {
    const std::string unreadable = "Save file could not be read (" + why + ")";
    if (inUse_) {
        console_.print(unreadable + ", left as it is: " + path);
        return;
    }
    // Keep the player's bytes under the first free name; a kept file is
    // never replaced.
    constexpr int MAX_KEPT = 10000;
    for (int n = 0; n < MAX_KEPT; ++n) {
        const std::string keptAs = n == 0 ? BROKEN_NAME : std::string(BROKEN_NAME) + "." + std::to_string(n);
        const int error = folder_.renameNoReplace(SAVE_NAME, keptAs);
        if (error == 0) {
            console_.print(unreadable + ", kept as " + folder_.pathOf(keptAs).string());
            return;
        }
        if (error != EEXIST) {
            console_.print(unreadable + " and could not be moved aside (" + std::strerror(error) + "): " + path);
            return;
        }
    }
    console_.print(unreadable + " and could not be moved aside (" + std::to_string(MAX_KEPT) +
                   " unreadable saves are kept already): " + path);
}

void GlobalLifes::saveInitData() {
    convertInitToJson();
    writeObject(saveState);
}

void GlobalLifes::saveData() {
    if (isRememberMode) {
        return;
    }
    convertToJson();
    writeObject(saveState);
}

void GlobalLifes::loadData() {
    if (isRememberMode) {
        return;
    }
    settleSaves();  // read what was saved last
    const bool mayWrite = !inUse_ && !folderMissing_;
    if (mayWrite && !folder_.exists(SAVE_NAME)) {
        saveInitData();
        settleSaves();
    }
    std::optional<Json> object = readSaveObject();
    if (!object) {
        // Nothing readable: play on as from a first start, with a fresh file
        // when the old one is out of the way.
        saveState = Json::object();
        if (mayWrite && !folder_.exists(SAVE_NAME)) {
            saveInitData();
        } else {
            convertInitToJson();
        }
        applyDefaults();
        return;
    }
    saveState = std::move(*object);
    // Members that are missing or bad take their first-start values.
    applyDefaults();
    convertToVar();
}

void GlobalLifes::deleteGameData() {
    saveInitData();
    settleSaves();
    Json object = Json::object();
    if (folder_.exists(SAVE_NAME)) {
        if (std::optional<Json> read = readSaveObject()) {
            object = std::move(*read);
        }
    }
    if (object.empty()) {
        object = saveState;
    }
    object["0"] = language;
    object["3"] = isMusic;
    object[key(TEXT_SPEED_KEY)] = textSpeedName(textSpeed);
    writeObject(object);
    loadData();
}

void GlobalLifes::writeMember(const char* member, const Json& value) {
    settleSaves();
    std::optional<Json> object;
    if (folder_.exists(SAVE_NAME)) {
        object = readSaveObject();
    }
    if (!object) {
        // Nothing readable on disk: store the member over the defaults.
        object = Json::object();
        defaultsInto(*object);
    }
    (*object)[member] = value;
    writeObject(*object);
}

void GlobalLifes::saveMusicPref() { writeMember("3", isMusic); }

void GlobalLifes::saveLanguagePref() { writeMember("0", language); }

void GlobalLifes::saveTextSpeedPref() { writeMember(key(TEXT_SPEED_KEY).c_str(), textSpeedName(textSpeed)); }

}  // namespace qv
