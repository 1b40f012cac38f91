# -*- coding: utf-8 -*-
# Player options in the language and sound dialog: the text speed.
put("GameMenue", "textSpeedNormal", "Text: normal", "Text: normal")
put("GameMenue", "textSpeedFast", "Text: fast", "Text: schnell")
put("GameMenue", "textSpeedInstant", "Text: instant", "Text: sofort")
# The settings screen (the main menu, a level's pause overlay, the HUD).
put("GameMenue", "settingsButton", "Settings", "Einstellungen")
put("Settings", "settingsTitle", "Settings", "Einstellungen")
put("Settings", "musicVolume", "Music", "Musik")
put("Settings", "effectsVolume", "Effects", "Effekte")
put("Settings", "textSpeedNormal", "Text: normal", "Text: normal")
put("Settings", "textSpeedFast", "Text: fast", "Text: schnell")
put("Settings", "textSpeedInstant", "Text: instant", "Text: sofort")
put("Settings", "vibrationOn", "Vibration: on", "Vibration: an")
put("Settings", "vibrationOff", "Vibration: off", "Vibration: aus")
put("Settings", "fullScreenOn", "Full screen: on", "Vollbild: an")
put("Settings", "fullScreenOff", "Full screen: off", "Vollbild: aus")
put("Settings", "language", "Language", "Sprache")
# Each language by its own name, so a player who cannot read the other finds theirs.
put("Settings", "languageEnglish", "English", "English")
put("Settings", "languageGerman", "Deutsch", "Deutsch")
put("Settings", "close", "Close", "Schließen")
# A level's pause overlay.
put("Settings", "pauseTitle", "Paused", "Pause")
put("Settings", "resume", "Resume", "Weiter")
put("Settings", "settingsButton", "Settings", "Einstellungen")
put("Settings", "backToMenu", "Main menu", "Hauptmenü")
put("Settings", "leaveLevelQuestion", "Back to the main menu? This level starts again from the beginning.",
    "Zurück ins Hauptmenü? Dieses Level beginnt dann wieder von vorn.")
put("Settings", "leaveLevelYes", "Leave level", "Level verlassen")
put("Settings", "leaveLevelNo", "Keep playing", "Weiterspielen")
# The HUD's home button, when anything happened since the act's save.
put("HUD", "homeQuestion", "Go home? What you did since entering this place is lost.",
    "Zurück ins Menü? Was du seit dem Betreten dieses Ortes getan hast, geht verloren.")
put("HUD", "homeYes", "Go home", "Zum Menü")
put("HUD", "homeNo", "Stay", "Bleiben")
