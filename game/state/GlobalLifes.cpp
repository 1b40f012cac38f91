#include "game/state/GlobalLifes.hpp"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>

#include "engine/JsonInput.hpp"
#include "game/state/SaveRanges.hpp"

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
    Choices& choices;
    Settings& settings;
};

constexpr int ACTS_KEY = 4;
constexpr int DECISIONS_KEY = 19;
constexpr int ITEMS_KEY = 34;
constexpr int COL_KEY = 54;
constexpr int CUD_KEY = 55;
constexpr int CACHE_KEY = 56;
// Members added after the first 156.
constexpr int TEXT_SPEED_KEY = 156;
constexpr int CHOICES_KEY = 157;
constexpr int MUSIC_VOLUME_KEY = CHOICES_KEY + facts::choice::COUNT;  // 167
constexpr int EFFECTS_VOLUME_KEY = MUSIC_VOLUME_KEY + 1;
constexpr int VIBRATION_KEY = MUSIC_VOLUME_KEY + 2;
constexpr int FULL_SCREEN_KEY = MUSIC_VOLUME_KEY + 3;

std::string key(int number) { return std::to_string(number); }

template <typename List>
void listToJson(Json& image, int firstKey, const List& list) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        image[key(firstKey + static_cast<int>(i))] = list[i];
    }
}

void settingsToJson(Json& image, const Settings& s) {
    image[key(MUSIC_VOLUME_KEY)] = s.musicVolume;
    image[key(EFFECTS_VOLUME_KEY)] = s.effectsVolume;
    image[key(VIBRATION_KEY)] = s.vibration;
    image[key(FULL_SCREEN_KEY)] = s.fullScreen;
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
    listToJson(image, CHOICES_KEY, f.choices);
    settingsToJson(image, f.settings);
}

// Reads the image into the fields. A key sets its field only when it is
// present and holds a value of the right type and range; a bad value is
// reported and leaves the field alone. Missing members of the first 156 are
// named in one line at the end (a save from before a later member was added
// simply lacks it).
class VarReader {
public:
    VarReader(const Json& image, Console& console) : image_(image), console_(console) {}
    ~VarReader() {
        if (!missing_.empty()) {
            console_.print("Save file: " + std::string(missing_.find(' ') == std::string::npos ? "member " : "members ") +
                           missing_ + " missing, first-start values used");
        }
    }
    VarReader(const VarReader&) = delete;
    VarReader& operator=(const VarReader&) = delete;

    void number(int k, int& field, SaveRanges::Range range = {std::numeric_limits<int32_t>::min(),
                                                               std::numeric_limits<int32_t>::max()}) {
        const Json* value = find(k);
        if (value == nullptr) {
            return;
        }
        const std::optional<long> whole = wholeNumber(*value);
        if (!whole || *whole < range.first || *whole > range.second) {
            reject(k, "a whole number from " + std::to_string(range.first) + " to " + std::to_string(range.second));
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

    // Entry i of the list takes its range from rangeOf(i).
    template <typename List, typename RangeOf>
    void list(int firstKey, List& list, RangeOf rangeOf) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            number(firstKey + static_cast<int>(i), list[i], rangeOf(static_cast<int>(i)));
        }
    }

private:
    const Json* find(int k) {
        const auto it = image_.find(key(k));
        if (it == image_.end()) {
            if (k < TEXT_SPEED_KEY) noteMissing(k);
            return nullptr;
        }
        return &*it;
    }

    // Keeps the missing keys as ranges: "4 to 18, 54".
    void noteMissing(int k) {
        if (k == lastMissing_ + 1 && !missing_.empty()) {
            missing_.resize(runStart_);
            missing_ += key(firstOfRun_) + " to " + key(k);
        } else {
            if (!missing_.empty()) missing_ += ", ";
            runStart_ = missing_.size();
            firstOfRun_ = k;
            missing_ += key(k);
        }
        lastMissing_ = k;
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
    std::string missing_;
    std::size_t runStart_ = 0;
    int firstOfRun_ = -2;
    int lastMissing_ = -2;
};

}  // namespace

GlobalLifes::GlobalLifes(UserFolder folder, Console& console, const std::string& firstLanguage)
    : folder_(std::move(folder)), console_(console) {
    path = folder_.pathOf(SAVE_NAME).string();
    if (isPlainName(firstLanguage)) initLanguage = firstLanguage;
    // The image is what the load below reads (or the first-start values).
    cache.fill(0);
    initCache.fill(0);
    claimFolder();
    loadData();
}

GlobalLifes::~GlobalLifes() { settleSaves(); }

void GlobalLifes::reportSaves() {
    for (const FileWrite& w : writes_.takeResults()) noteWrite(w);
}

void GlobalLifes::settleSaves() {
    writes_.finish();
    reportSaves();
}

void GlobalLifes::reportTrouble(SaveTrouble trouble) {
    bool& told = told_[static_cast<std::size_t>(trouble)];
    if (told) return;
    told = true;
    troubles_.push_back(trouble);
}

std::vector<SaveTrouble> GlobalLifes::takeTroubles() {
    std::vector<SaveTrouble> out;
    out.swap(troubles_);
    return out;
}

bool GlobalLifes::noteWrite(const FileWrite& w) {
    if (!w.written()) {
        console_.print("Save file could not be written: " + path + " (" + w.reason + ")");
        reportTrouble(SaveTrouble::NotSaved);
        return false;
    }
    if (w.status == FileWrite::Status::NotSynced) {
        console_.print("Save file written, but " + w.reason);
    }
    // A later failure is news again.
    told_[static_cast<std::size_t>(SaveTrouble::NotSaved)] = false;
    return true;
}

void GlobalLifes::folderProblem(const std::string& text) {
    // Said once while it lasts, not at every save.
    if (text == lastFolderProblem_) return;
    lastFolderProblem_ = text;
    console_.print(text);
}

bool GlobalLifes::makeFolder() {
    std::string reason;
    if (folder_.create(reason)) return true;
    folderProblem("Save folder could not be created: " + folder_.root().string() + " (" + reason +
                  "); progress will not be kept");
    reportTrouble(SaveTrouble::NotKept);
    return false;
}

void GlobalLifes::claimFolder() {
    if (!makeFolder()) return;
    const std::string root = folder_.root().string();
    std::string reason;
    switch (folder_.lock(LOCK_NAME, lock_, reason)) {
        case UserFolder::LockStatus::Locked:
            folder_.removeStaleTemps(SAVE_NAME);
            return;
        case UserFolder::LockStatus::InUse:
            inUse_ = true;
            console_.print("Save folder " + root + " is in use by another running game; this game will not save");
            return;
        case UserFolder::LockStatus::Unavailable:
            lockUnavailable_ = true;
            console_.print("Save folder could not be locked (" + reason + "); a second game on it would go unnoticed");
            return;
    }
}

bool GlobalLifes::readyToWrite() {
    if (inUse_) {
        console_.print("Not saved: another running game uses the save folder " + folder_.root().string());
        return false;
    }
    if (readDenied_) return false;  // said when it was found
    const std::filesystem::path lockFile = folder_.pathOf(LOCK_NAME);
    if (lock_.held() && lock_.holds(lockFile)) return true;
    std::error_code ec;
    const bool folderThere = std::filesystem::is_directory(folder_.root(), ec);
    if (lockUnavailable_ && folderThere) return true;  // no locks here, as at the start
    // The folder went away while the game ran (or was never made): make it
    // again, and lock it again before anything is written into it, so that
    // a second game started meanwhile cannot share it.
    if (!makeFolder()) return false;
    const std::string root = folder_.root().string();
    std::string reason;
    FolderLock fresh;
    switch (folder_.lock(LOCK_NAME, fresh, reason)) {
        case UserFolder::LockStatus::Locked:
            if (lock_.held()) console_.print("Save folder " + root + " had gone; it was made anew and locked again");
            lock_ = std::move(fresh);
            lockUnavailable_ = false;
            lastFolderProblem_.clear();
            return true;
        case UserFolder::LockStatus::InUse:
            inUse_ = true;
            console_.print("Save folder " + root + " was made anew by another running game, which holds it now; "
                           "this game will not save");
            reportTrouble(SaveTrouble::NotKept);
            return false;
        case UserFolder::LockStatus::Unavailable:
            lockUnavailable_ = true;
            folderProblem("Save folder could not be locked (" + reason + "); a second game on it would go unnoticed");
            return true;
    }
    return false;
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
    choicesRemember = choices;
    actsRemember = acts;
    itemsRemember = items;
    isColInTeamRemember = isColInTeam;
    isCudInTeamRemember = isCudInTeam;
}

void GlobalLifes::restore_memories() {
    chapter = chapterRemember;
    decisions = decisionsRemember;
    choices = choicesRemember;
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
                                  isColInTeam, isCudInTeam, cache, textSpeed, choices, settings});
}

void GlobalLifes::convertInitToJson() { defaultsInto(saveState); }

void GlobalLifes::defaultsInto(Json& image) {
    toJson(image, SavedFields{initLanguage, initChapter, initNChapter, initIsMusic, initActs, initDecisions,
                              initItems, initIsColInTeam, initIsCudInTeam, initCache, initTextSpeed, initChoices, initSettings});
}

void GlobalLifes::convertToVar() {
    VarReader read(saveState, console_);
    read.name(0, language);
    read.number(1, chapter, SaveRanges::CHAPTER);
    read.number(2, nChapter, SaveRanges::CHAPTER_COUNT);
    read.flag(3, isMusic);
    read.list(ACTS_KEY, acts, SaveRanges::act);
    read.list(DECISIONS_KEY, decisions, SaveRanges::decision);
    read.list(ITEMS_KEY, items, [](int) { return SaveRanges::ITEM; });
    read.flag(COL_KEY, isColInTeam);
    read.flag(CUD_KEY, isCudInTeam);
    read.list(CACHE_KEY, cache, [](int) {
        return SaveRanges::Range{std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()};
    });
    read.speed(TEXT_SPEED_KEY, textSpeed);
    read.list(CHOICES_KEY, choices, SaveRanges::choice);
    read.number(MUSIC_VOLUME_KEY, settings.musicVolume, SaveRanges::VOLUME);
    read.number(EFFECTS_VOLUME_KEY, settings.effectsVolume, SaveRanges::VOLUME);
    read.flag(VIBRATION_KEY, settings.vibration);
    read.flag(FULL_SCREEN_KEY, settings.fullScreen);
}

bool GlobalLifes::differsFromSave() const {
    // The saved members as they would be written now, beside the rest of
    // the last save (members this game does not know are left as they are).
    GlobalLifes& self = const_cast<GlobalLifes&>(*this);
    Json now = saveState;
    toJson(now, SavedFields{self.language, self.chapter, self.nChapter, self.isMusic, self.acts, self.decisions,
                            self.items, self.isColInTeam, self.isCudInTeam, self.cache, self.textSpeed, self.choices,
                            self.settings});
    return now != saveState;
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
    choices = initChoices;
    settings = initSettings;
}

bool GlobalLifes::writeObject(const Json& object) {
    if (!readyToWrite()) return false;
    reportSaves();
    std::string line = object.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (background_) {
        // The worker writes it; one asked for meanwhile replaces it, so the
        // frame never waits for the disk.
        writes_.push(folder_, SAVE_NAME, std::move(line));
    } else if (!noteWrite(folder_.writeLine(SAVE_NAME, line))) {
        return false;
    }
    if (onSaved) {
        onSaved();
    }
    return true;
}

void GlobalLifes::loadFromDisk() {
    settleSaves();  // read what was saved last
    const FileRead line = folder_.readLine(SAVE_NAME, MAX_LINE_BYTES);
    std::string why = line.reason;
    if (line.ok()) {
        // A number too large for a double is one bad member, not a broken file.
        std::optional<Json> parsed = parseJsonInput<Json>(nullOverflowingNumbers(line.bytes), why);
        if (parsed && parsed->is_object()) {
            saveState = std::move(*parsed);
            // Members that are missing or bad take their first-start values;
            // the image then holds what the game plays with.
            applyDefaults();
            convertToVar();
            convertToJson();
            return;
        }
        if (parsed) why = "not a JSON object";
    }
    // Nothing readable: play on as from a first start.
    applyDefaults();
    saveState = Json::object();
    convertInitToJson();
    switch (line.status) {
        case FileRead::Status::Missing:
            break;
        case FileRead::Status::Denied:
            // Not broken, only not ours to read: it stays as it is, and
            // nothing is written over it.
            readDenied_ = true;
            console_.print("Save file could not be read (" + why + "): " + path +
                           "; it is left as it is, and this game plays without saving");
            reportTrouble(SaveTrouble::NotKept);
            return;
        default:
            keepAside(why);
            break;
    }
    // A fresh file once the old one is out of the way.
    if (!inUse_ && !folder_.exists(SAVE_NAME)) saveInitData();
}

void GlobalLifes::saveInitData() {
    convertInitToJson();
    writeObject(saveState);
}

void GlobalLifes::keepAside(const std::string& why) {
    const std::string unreadable = "Save file could not be read (" + why + ")";
    if (inUse_) {
        console_.print(unreadable + ", left as it is: " + path);
        return;
    }
    reportTrouble(SaveTrouble::Broken);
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
    // The first load, and a game that only reads what another one writes,
    // read the file; otherwise this game alone has written it since, and
    // what it wrote last is held in memory (whatever became of the file).
    if (!loaded_ || inUse_) {
        loaded_ = true;
        loadFromDisk();
        return;
    }
    applyDefaults();
    convertToVar();
}

void GlobalLifes::deleteGameData() {
    // The progress at its first-start values; the settings, and members the
    // game does not know, stay.
    Json image = saveState;
    defaultsInto(image);
    image["0"] = language;
    image["3"] = isMusic;
    image[key(TEXT_SPEED_KEY)] = textSpeedName(textSpeed);
    settingsToJson(image, settings);
    saveState = std::move(image);
    writeObject(saveState);
    loadData();
}

void GlobalLifes::writeMember(const char* member, const Json& value) {
    // The last save with this one member changed: progress made since then
    // stays unsaved, and nothing waits for the disk.
    saveState[member] = value;
    writeObject(saveState);
}

void GlobalLifes::saveMusicPref() { writeMember("3", isMusic); }

void GlobalLifes::saveLanguagePref() { writeMember("0", language); }

void GlobalLifes::saveSettingsPref() {
    settingsToJson(saveState, settings);
    writeObject(saveState);
}

void GlobalLifes::saveTextSpeedPref() { writeMember(key(TEXT_SPEED_KEY).c_str(), textSpeedName(textSpeed)); }

}  // namespace qv
