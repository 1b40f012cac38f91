#pragma once
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Console.hpp"
#include "engine/Files.hpp"
#include "engine/WriteQueue.hpp"
#include "game/state/GameFacts.hpp"
#include "game/state/StoryLog.hpp"
#include "game/state/TextSpeed.hpp"

namespace qv {

using Acts = std::array<int, 15>;
using Decisions = std::array<int, facts::decision::COUNT>;
using Items = std::array<int, 20>;
using Cache = std::array<int, 100>;
using Choices = std::array<int, facts::choice::COUNT>;

// The settings screen's choices, saved after the story's choices.
struct Settings {
    int musicVolume = 100;    // percent, in steps of VOLUME_STEP
    int effectsVolume = 100;  // the sound effects and clicks
    bool vibration = true;    // taps and hits buzz the device (or rumble a pad)
    bool fullScreen = false;  // the desktop window fills the screen
    static constexpr int VOLUME_STEP = 10;
    bool operator==(const Settings&) const = default;
};

// What went wrong with the save that the player should be told about (the
// game shows a short notice for each).
enum class SaveTrouble {
    NotKept,   // this run's progress cannot be kept: no folder, a save that may not be read, storage refused
    NotSaved,  // a save could not be written
    Broken,    // the save could not be read: it was kept aside and a new game starts
};

// The game state that lives for the whole run and survives every scene
// switch, with the save file it is loaded from and stored to.
class GlobalLifes {
public:
    static constexpr const char* SAVE_NAME = "quorvantel.save";
    static constexpr const char* BROKEN_NAME = "quorvantel.save.broken";
    // Held while the game runs, so that a second game on the same folder
    // finds out instead of racing for the save.
    static constexpr const char* LOCK_NAME = "quorvantel.lock";
    // A save line is about 2 KB; anything far beyond that is not ours.
    static constexpr std::size_t MAX_LINE_BYTES = 4u << 20;

    // Loads the save file from `folder`, writing it from the defaults first
    // when it is missing; a first start plays in `firstLanguage` (the
    // system's, when it is one of ours). From then on the game holds the save in memory
    // (`saveState`, what it wrote last): a later load reads that, and every
    // write writes all of it, whatever happened to the file meanwhile.
    GlobalLifes(UserFolder folder, Console& console, const std::string& firstLanguage = "english");
    // A save still on its way to the disk is completed first.
    ~GlobalLifes();
    GlobalLifes(const GlobalLifes&) = delete;
    GlobalLifes& operator=(const GlobalLifes&) = delete;

    // With background saves on (the desktop window), a save's temp file is
    // written at once and the waiting for the disk (its sync, the rename over
    // the save, the folder's sync) happens on a worker thread, one save after
    // the other; reading the save first waits for them. Off (the default),
    // every operation is complete when it returns.
    void saveInBackground(bool on) { background_ = on; }
    // Reports how finished background saves went (the frame loop calls it);
    // settleSaves() first waits for every pending one.
    void reportSaves();
    void settleSaves();

    // Another running game holds the save folder: this one reads the save
    // but never writes or moves it.
    bool saveFolderInUse() const { return inUse_; }

    // The troubles met since the last call, each once (a failed write again
    // only after a write went through). The page of the web build reports
    // its own storage's troubles here too.
    void reportTrouble(SaveTrouble trouble);
    std::vector<SaveTrouble> takeTroubles();

    // Coordination flags.
    bool pause = false;
    bool menue = false;
    bool storyText = false;
    bool charText = false;
    bool anyEvent = false;
    bool actInit = false;
    bool zoomSetted = false;
    bool isCudaAnimation = false;
    bool playerIsWalking = false;
    // A level's pause overlay is open (its play gate closed by `pause`); the
    // music plays quieter meanwhile.
    bool levelPaused = false;
    // Who the HUD's knowledge panel has shown in this session (its bits);
    // not saved: the crystal glows for whoever is not among them.
    int knowledgeSeen = 0;
    // The pages shown in this run, for the HUD's log; not saved.
    StoryLog storyLog;

    // Minigame.
    int lifes = 3;
    bool miniGameActive = false;
    bool miniGameFinished = false;
    bool isDeadAnimation = false;

    // Settings.
    std::string language = "english";
    bool isMusic = true;
    TextSpeed textSpeed = TextSpeed::Normal;
    Settings settings;

    // Progress.
    int chapter = 0;
    int nChapter = facts::CHAPTERS - 1;  // the last chapter level
    int officialChapter = facts::CHAPTERS - 1;
    Acts acts = filled<Acts>(1);
    Decisions decisions = {1, 1, 1, 1};
    Items items = {};
    bool isColInTeam = true;
    bool isCudInTeam = true;
    // The story's later choices (facts::choice), saved after the first 157
    // members; a save from before them reads as all 0.
    Choices choices = {};

    // Story world.
    bool isColFollowing = false;
    bool isCudFollowing = false;

    // Remember mode.
    bool isRememberMode = false;
    int chapterRemember = 0;
    Decisions decisionsRemember = {};
    Choices choicesRemember = {};
    Acts actsRemember = filled<Acts>(1);
    Items itemsRemember = {};
    bool isColInTeamRemember = false;
    bool isCudInTeamRemember = false;

    // Save-file image and defaults.
    Cache cache = {};
    nlohmann::ordered_json saveState;
    std::string initLanguage = "english";
    bool initIsMusic = true;
    int initChapter = 0;
    int initNChapter = facts::CHAPTERS - 1;
    Decisions initDecisions = {};
    Choices initChoices = {};
    Acts initActs = filled<Acts>(1);
    Items initItems = {};
    bool initIsColInTeam = false;
    bool initIsCudInTeam = false;
    Cache initCache = {};
    TextSpeed initTextSpeed = TextSpeed::Normal;
    Settings initSettings;
    std::string path;

    // Called after every successful write of the save file (the trace).
    std::function<void()> onSaved;

    void load_memories();
    void restore_memories();
    void put_inventory(int item);

    void saveData();
    void loadData();
    void deleteGameData();
    void saveMusicPref();
    // Stores `language` in member "0" alone, the way saveMusicPref stores "3".
    void saveLanguagePref();
    // Stores `textSpeed` in member "156" alone. A save from before it reads
    // as normal; a reset (deleteGameData) keeps it with the language.
    void saveTextSpeedPref();
    // Stores `settings` in members "167" to "170" alone (music and effects
    // volume, vibration, full screen). A save from before them reads as
    // their first-start values; a reset keeps them.
    void saveSettingsPref();

    // Whether the saved fields differ from the last save (what a load would
    // bring back): something happened since then that a load would drop.
    bool differsFromSave() const;

    // The play gate and the story gate.
    bool playGateOpen() const;
    bool storyGateOpen() const;

    // Accepted as a language: a plain folder name.
    static bool isPlainName(const std::string& name);

private:
    template <typename List>
    static constexpr List filled(int value) {
        List list{};
        list.fill(value);
        return list;
    }

    void convertToJson();
    void convertInitToJson();
    void defaultsInto(nlohmann::ordered_json& image);
    void convertToVar();
    void saveInitData();

    // Creates and locks the save folder.
    void claimFolder();
    // Creates the save folder; says so (once while it lasts) when it cannot.
    bool makeFolder();
    // The saved fields at their first-start values.
    void applyDefaults();

    // Reads the save file into the state and the image. A file that cannot
    // be read or is not an object is moved aside and reported; one that may
    // not be read (its permissions) is left alone and never written over.
    void loadFromDisk();
    void keepAside(const std::string& why);
    // The folder is there and locked by this game: made and locked again
    // when it went away while the game ran. False when no save may be written.
    bool readyToWrite();
    void folderProblem(const std::string& text);
    bool writeObject(const nlohmann::ordered_json& object);
    // Reports a finished write; false when it failed.
    bool noteWrite(const FileWrite& w);
    void writeMember(const char* key, const nlohmann::ordered_json& value);

    UserFolder folder_;
    Console& console_;
    FolderLock lock_;
    // After the lock: it ends first, so pending saves land while it is held.
    WriteQueue writes_;
    bool background_ = false;
    bool inUse_ = false;
    bool loaded_ = false;
    // The save is there but may not be read: it is never written over.
    bool readDenied_ = false;
    // No lock can be taken on this folder's file system: saves go on without.
    bool lockUnavailable_ = false;
    std::string lastFolderProblem_;
    std::vector<SaveTrouble> troubles_;
    std::array<bool, 3> told_ = {};
};

}  // namespace qv
