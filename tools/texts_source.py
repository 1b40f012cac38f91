# -*- coding: utf-8 -*-
# The game's texts in both languages. Run: python3 tools/texts_source.py data/Assets/Texts
# writes one JSON table per language and section. The tables are checked in;
# this file is where they are edited, so both languages keep the same keys.
import json, os, sys

T = {}

def put(section, key, en, de):
    T.setdefault(section, {})[key] = (en, de)

# Main menu and its dialogs.
put("GameMenue", "title", "QUORVANTEL", "QUORVANTEL")
put("GameMenue", "chapter", "Chapter ", "Kapitel ")
put("GameMenue", "act", "Act ", "Akt ")
# In place of the act line once every level is won.
put("GameMenue", "allWonLine", "Every level won", "Alle Level gewonnen")
put("GameMenue", "playButton", "Play", "Spielen")
put("GameMenue", "pathButton", "Path", "Pfad")
put("GameMenue", "languageButton", "Language", "Sprache")
put("GameMenue", "restartButton", "Restart", "Neustart")
put("GameMenue", "creditsButton", "Credits", "Mitwirkende")
put("GameMenue", "languageTitle", "Language and sound", "Sprache und Ton")
put("GameMenue", "languageEnglish", "English", "Englisch")
put("GameMenue", "languageGerman", "German", "Deutsch")
put("GameMenue", "languageClose", "Close", "Schließen")
put("GameMenue", "soundOn", "Sound: on", "Ton: an")
put("GameMenue", "soundOff", "Sound: off", "Ton: aus")
put("GameMenue", "messageTitle", "The end", "Das Ende")
put("GameMenue", "messageText",
    "You have crossed all seven chapters. Quorvantel is quiet now, and its lights glow for you. "
    "Open the path to play any chapter again.",
    "Du hast alle sieben Kapitel durchquert. Quorvantel ist jetzt still, und seine Lichter "
    "leuchten für dich. Öffne den Pfad, um ein Kapitel noch einmal zu spielen.")
put("GameMenue", "messageButton", "Close", "Schließen")
put("GameMenue", "creditsTitle", "Credits", "Mitwirkende")
put("GameMenue", "creditsDesignTitle", "Design", "Gestaltung")
put("GameMenue", "creditsDesign", "The Quorvantel team", "Das Quorvantel-Team")
put("GameMenue", "creditsProgrammingTitle", "Programming", "Programmierung")
put("GameMenue", "creditsProgramming", "The Quorvantel team", "Das Quorvantel-Team")
put("GameMenue", "creditsStoryTitle", "Story", "Geschichte")
put("GameMenue", "creditsStory", "The Quorvantel team", "Das Quorvantel-Team")
put("GameMenue", "creditsFontsTitle", "Fonts", "Schriften")
put("GameMenue", "creditsFonts", "A pixel font drawn for Quorvantel",
    "Eine eigens für Quorvantel gezeichnete Pixelschrift")
put("GameMenue", "creditsClose", "Close", "Schließen")
put("GameMenue", "licence", "Made with care. Free to play.", "Mit Liebe gemacht. Kostenlos spielbar.")
put("GameMenue", "restartTitle", "Restart?", "Neustart?")
put("GameMenue", "restartQuestion",
    "All progress is lost: you start again at chapter 0. Language, sound and text speed stay "
    "as they are.",
    "Der ganze Fortschritt geht verloren: Du beginnst wieder bei Kapitel 0. Sprache, Ton und "
    "Textgeschwindigkeit bleiben, wie sie sind.")
put("GameMenue", "restartYes", "Yes, restart", "Ja, neu starten")
put("GameMenue", "restartNo", "No, go back", "Nein, zurück")

put("DecisionMenue", "backButton", "Back", "Zurück")
put("DecisionMenue", "title", "Your path", "Dein Pfad")

put("HUD", "mapTitle", "Map", "Karte")
put("HUD", "inventoryTitle", "Inventory", "Inventar")
put("HUD", "knowledgeTitle", "Knowledge", "Wissen")

put("Chapter2Act1", "storyText",
    "The gate closes behind you with a soft click. Cuda and Colorful are already waiting in the "
    "courtyard of the old archive. Dust hangs in the light, and somewhere below the floor a fan "
    "hums like a sleeping animal. \"We made it in,\" whispers Colorful. \"Now we only have to find "
    "the way down before the night shift starts.\" Cuda nods and points at a narrow stair.",
    "Das Tor schließt sich hinter dir mit einem leisen Klicken. Cuda und Colorful warten schon im "
    "Hof des alten Archivs. Staub hängt im Licht, und irgendwo unter dem Boden summt ein Lüfter "
    "wie ein schlafendes Tier. \"Wir sind drin\", flüstert Colorful. \"Jetzt müssen wir nur noch "
    "den Weg nach unten finden, bevor die Nachtschicht beginnt.\" Cuda nickt und zeigt auf eine "
    "schmale Treppe.")
put("Chapter2Act1", "item1YesButton", "Use it", "Benutzen")
put("Chapter2Act1", "item1NoButton", "Not now", "Jetzt nicht")
put("Chapter2Act1", "item1MissingButton", "Go on", "Weiter")
put("Chapter2Act1", "item1ExistMessage",
    "A worn brass lock. The brass key from the yard looks as if it would fit. Use it?",
    "Ein abgenutztes Messingschloss. Der Messingschlüssel aus dem Hof könnte passen. Benutzen?")
put("Chapter2Act1", "item1MissingMessage",
    "A worn brass lock. You have nothing that fits.",
    "Ein abgenutztes Messingschloss. Du hast nichts, was passt.")

def level(n, opening, closing=None, extra=None, win=None, lose=None):
    s = "Level%d" % n
    put(s, "npcCudoText1", *opening)
    if closing:
        put(s, "npcCudoText2", *closing)
    if extra:
        put(s, "npcCudoText3", *extra)
    put(s, "yesButton", "Retry", "Nochmal")
    put(s, "noButton", "Menu", "Menü")
    put(s, "proceedButton", "Onward", "Weiter")
    put(s, "winMessage", *win)
    put(s, "loseMessage", *lose)

level(0,
      ("So you want to enter Quorvantel, little courier? Then show me you can dodge. "
       "I am Ramo, keeper of the memory gate.",
       "Du willst also nach Quorvantel, kleiner Bote? Dann zeig mir, dass du ausweichen kannst. "
       "Ich bin Ramo, Hüter des Gedächtnistors."),
      ("Not bad for a first run. The gate is open. Mind the towers ahead.",
       "Nicht schlecht für einen ersten Versuch. Das Tor ist offen. Pass auf die Türme auf."),
      win=("The memory gate swings open. Behind it the streets of Quorvantel glow in blue and amber. "
           "Ramo waves you through.",
           "Das Gedächtnistor schwingt auf. Dahinter leuchten die Straßen von Quorvantel in Blau und "
           "Bernstein. Ramo winkt dich durch."),
      lose=("Your craft sputters and drops to the ground. Ramo sighs: \"Again. The gate does not "
            "open for the careless.\"",
            "Dein Gleiter stottert und fällt zu Boden. Ramo seufzt: \"Noch einmal. Das Tor öffnet "
            "sich nicht für Unachtsame.\""))
level(1,
      ("Halt! This is Gyra's night shift. Every packet that flies through her tower is counted. "
       "Yours will be counted too!",
       "Halt! Hier zählt Gyras Nachtschicht. Jedes Paket, das durch ihren Turm fliegt, wird "
       "gezählt. Deins auch!"),
      ("Hm. Not a scratch on you. Go on, before I change my mind.",
       "Hm. Nicht ein Kratzer. Geh weiter, bevor ich es mir anders überlege."),
      win=("Gyra's counters fall silent. Behind the last desk a door stands open, and a stair "
           "leads up into the archive's record hall.",
           "Gyras Zähler verstummen. Hinter dem letzten Pult steht eine Tür offen, und eine Treppe "
           "führt hinauf in die Aktenhalle des Archivs."),
      lose=("The counters click and click. Your craft is counted and sent back to the start.",
            "Die Zähler klicken und klicken. Dein Gleiter wird gezählt und zum Anfang "
            "zurückgeschickt."))
level(2,
      ("Gyra told me about you. I am her sister Gyri, and I do not count. I throw!",
       "Gyra hat mir von dir erzählt. Ich bin ihre Schwester Gyri, und ich zähle nicht. "
       "Ich werfe!"),
      win=("Gyri laughs and lets her arms sink. \"Fine, fine. The upper bridges are yours.\"",
           "Gyri lacht und lässt die Arme sinken. \"Schon gut. Die oberen Brücken gehören dir.\""),
      lose=("Gyri claps her hands. \"Too slow! Come back when you have learned to fly.\"",
            "Gyri klatscht in die Hände. \"Zu langsam! Komm wieder, wenn du fliegen gelernt "
            "hast.\""))
level(3,
      ("The bridges are mine, courier. I am Vektor. Five lanes, five chances to fall.",
       "Die Brücken gehören mir, Bote. Ich bin Vektor. Fünf Spuren, fünf Chancen zu fallen."),
      ("Five lanes, and you found the sixth. Cross, then. The garden waits.",
       "Fünf Spuren, und du hast die sechste gefunden. Geh hinüber. Der Garten wartet."),
      win=("Vektor steps aside. Beyond the bridges lies a garden of glass where Colorful is "
           "painting the leaves.",
           "Vektor tritt zur Seite. Hinter den Brücken liegt ein Garten aus Glas, in dem Colorful "
           "die Blätter bemalt."),
      lose=("You tumble from the bridge into the soft net below. Vektor does not even look down.",
            "Du stürzt von der Brücke in das weiche Netz darunter. Vektor schaut nicht einmal "
            "hinunter."))
level(4,
      ("Back in my garden, courier? Good. Careful, my paint pots are flying today.",
       "Wieder in meinem Garten, Bote? Schön. Vorsicht, meine Farbtöpfe fliegen heute."),
      win=("Colorful is covered in paint and grinning. \"Not a single drop on you! Come on, "
           "the road goes on.\"",
           "Colorful ist voller Farbe und grinst. \"Kein einziger Tropfen auf dir! Komm, der Weg "
           "geht weiter.\""),
      lose=("Splash. Your craft is bright pink now. Colorful giggles and hands you a towel.",
            "Platsch. Dein Gleiter ist jetzt knallrosa. Colorful kichert und reicht dir ein "
            "Handtuch."))
level(5,
      ("Cuda here. The lower city is loud and fast, and I do not slow down for anyone.",
       "Hier ist Cuda. Die untere Stadt ist laut und schnell, und ich bremse für niemanden."),
      ("Still in one piece? Then you have earned it: from here on, we go together.",
       "Noch ganz? Dann hast du es dir verdient: Ab hier gehen wir zusammen."),
      win=("Cuda stops, out of breath, and offers you her hand. The three of you walk toward the "
           "dark heart of Quorvantel.",
           "Cuda bleibt stehen, außer Atem, und reicht dir die Hand. Zu dritt geht ihr auf das "
           "dunkle Herz von Quorvantel zu."),
      lose=("Cuda races past and is gone. Only the echo of her engine stays in the street.",
            "Cuda rast vorbei und ist fort. Nur das Echo ihres Motors bleibt in der Straße."))
level(6,
      ("So you reached the core. I am Nullus, and here every light goes out. Try to stay lit.",
       "Du hast also den Kern erreicht. Ich bin Nullus, und hier erlischt jedes Licht. "
       "Sieh zu, dass du nicht erlischst."),
      ("Impossible... The core glows again. Quorvantel belongs to you now.",
       "Unmöglich... Der Kern glüht wieder. Quorvantel gehört jetzt dir."),
      ("Those were only two. Now the real storm begins. Do not blink.",
       "Das waren nur zwei. Jetzt beginnt der richtige Sturm. Nicht blinzeln."),
      win=("The core flares up in white light. All over Quorvantel the windows shine again, and "
           "Cuda and Colorful cheer beside you. Your journey through the seven chapters is "
           "complete.",
           "Der Kern flammt in weißem Licht auf. Überall in Quorvantel leuchten die Fenster "
           "wieder, und Cuda und Colorful jubeln neben dir. Deine Reise durch die sieben Kapitel "
           "ist vollbracht."),
      lose=("Darkness. Then a faint spark: yours. Nullus waits. Try again.",
            "Dunkelheit. Dann ein schwacher Funke: deiner. Nullus wartet. Versuch es noch einmal."))

put("MiniGame1", "npcCudoText1",
    "Find the way through, and let nothing stop you. It is fast in here, so keep up!",
    "Finde den Weg hindurch und lass dich von nichts aufhalten. Hier geht es schnell zu, also "
    "bleib dran!")
put("MiniGame1", "npcCudoText2",
    "I hear you clearly now. The connection holds.",
    "Ich höre dich jetzt deutlich. Die Verbindung hält.")
put("MiniGame1", "yesButton", "Retry", "Nochmal")
put("MiniGame1", "noButton", "Leave", "Verlassen")
put("MiniGame1", "proceedButton", "Onward", "Weiter")
put("MiniGame1", "winMessage", "You made it through. Nothing stopped you.",
    "Du bist durchgekommen. Nichts hat dich aufgehalten.")
put("MiniGame1", "loseMessage", "Too many hits. You were thrown off the way.",
    "Zu viele Treffer. Es hat dich vom Weg geworfen.")

# Further sections live beside this file in tools/texts/*.py, one file per part of
# the game, each calling put() as above; they are read in name order.
def load_more():
    here = os.path.join(os.path.dirname(os.path.abspath(__file__)), "texts")
    if not os.path.isdir(here):
        return
    for name in sorted(os.listdir(here)):
        if name.endswith(".py"):
            with open(os.path.join(here, name), encoding="utf-8") as f:
                exec(compile(f.read(), os.path.join(here, name), "exec"), {"put": put})

def german_quotes(text):
    """German texts quote „like this“: the straight quotes of the source, in pairs."""
    if text.count('"') % 2:
        sys.exit("an unpaired quote in a German text: " + text)
    parts = text.split('"')
    return "".join(p + ("„" if i % 2 == 0 else "“") if i < len(parts) - 1 else p for i, p in enumerate(parts))

def main(out):
    load_more()
    for lang_index, lang in enumerate(("english", "german")):
        os.makedirs(os.path.join(out, lang), exist_ok=True)
        for section, keys in T.items():
            table = {k: v[lang_index] for k, v in keys.items()}
            if lang == "german":
                table = {k: german_quotes(v) for k, v in table.items()}
            with open(os.path.join(out, lang, section + ".json"), "w", encoding="utf-8") as f:
                json.dump(table, f, ensure_ascii=False, indent=2)
                f.write("\n")

if __name__ == "__main__":
    main(sys.argv[1])
