# Writes the scenes of chapter 2's story after the courtyard: the record hall
# (Scenes/Chapter2Act2) and the night desk (Scenes/Chapter2Act3), whose roof
# stair leads into Gyri's level. docs/story.md tells the chapter; the maps are
# art/maps/chapter2act2.txt and chapter2act3.txt. Run from the repository root.
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "facts"))
import game_facts as F
from story_kit import *
from story_acts import *

COUNTER = "acts[1]"  # chapter 2's act counter
# The archive's own tune once it is written; the gray city's until then.
HALL_MUSIC = "archive" if "archive" in F.TRACKS else "gpu"
# The roof stair's act: chapter 2's story is told, Gyri's level waits.
TOLD = [act for chapter, counter, act in F.STORY_DONE if chapter == 2][0]


def companions(spots):
    """Colorful and Cuda, who follow on the courier's trail from the start."""
    return [character("NPCColorful", "Colorful", feet(spots["Colorful"])),
            character("NPCCuda", "Cuda", feet(spots["Cuda"]))]


def arrive(act):
    """Entering an act: its number reached, the save, the companions behind."""
    return [set_field(COUNTER, act), {"do": "save"}, follow("Colorful"), follow("Cuda")]


# --- Act 2: the record hall -------------------------------------------------
def act2(s, size):
    read = {d("CARD_READ"): 1}
    card = choice("choiceTake", "choiceLeave",
                  [set_field(d("ARCHIVE_CARD"), 1), say("sayCardTaken", "Colorful")],
                  [set_field(d("ARCHIVE_CARD"), 2), say("sayCardLeft", "Colorful")], key="cardQuestion")
    cuda_guided = {d("GUIDE"): F.decision_value("GUIDE", "CUDA")}
    return act_scene("Chapter2Act2", s, size, HALL_MUSIC,
        arrive(2) + [set_field(d("CARD_READ"), 0), tell("storyText"),
                     say("sayCudaHall", "Cuda", cuda_guided),
                     say("sayColorfulHall", "Colorful", {d("GUIDE"): ["!=", F.decision_value("GUIDE", "CUDA")]})],
        ["CardIndex", "Drawer", "FarDoor"],
        companions(s) + [
         character("Walker1", "Walker1", feet(s["Walker1"])),
         character("Walker2", "Walker2", feet(s["Walker2"])),
         area("CardIndex", at_thing(s["CardIndex"]), [tell("cardText"), set_field(d("CARD_READ"), 1), card],
              when={d("CARD_READ"): 0}),
         area("CardIndexAgain", at_thing(s["CardIndex"]), [tell("cardAgainText")], when=read),
         area("Drawer", at_thing(s["Drawer"]), [
             tell("drawerText"),
             item(BRASS_KEY, used=[tell("badgeText"), give(BADGE)])], when={"lacksItem": BADGE}),
         area("DrawerAgain", at_thing(s["Drawer"]), [tell("drawerEmptyText")], when={"hasItem": BADGE}),
         area("FarDoor", at_thing(s["FarDoor"]), [
             say("sayReadFirst", ME, {d("CARD_READ"): 0}),
             only(set_field(COUNTER, 3), read), only(scene("Scenes/Chapter2Act3"), read)])],
        touch=[{"node": clerk, "radius": 14, "cooldown": 120, "actions": [say("sayClerkHall", clerk)]}
               for clerk in ("Walker1", "Walker2")])


# --- Act 3: the night desk and the roof door --------------------------------
def act3(s, size):
    spoke = {d("CLERK_SPOKE"): 1}
    painted = {d("PACKET_PAINTED"): 1}
    plain = {d("PACKET_PAINTED"): ["!=", 1]}
    return act_scene("Chapter2Act3", s, size, HALL_MUSIC,
        arrive(3) + [set_field(d("CLERK_SPOKE"), 0), tell("storyText")],
        ["Desk", "Board", "RoofStair"],
        companions(s) + [
         character("NPCVulcan", "NightClerk", feet(s["NightClerk"])),
         area("Desk", at_thing(s["Desk"]), [
             say("sayNightClerk", "NightClerk"),
             say("sayPacketPainted", "NightClerk", painted),
             say("sayPacketSeen", "NightClerk", plain),
             say("sayColorfulDistracts", "Colorful", plain),
             say("sayCardMissing", "NightClerk", {d("ARCHIVE_CARD"): 1}),
             say("sayCardsInPlace", "NightClerk", {d("ARCHIVE_CARD"): ["!=", 1]}),
             say("sayMiraRoof", "NightClerk"),
             set_field(d("CLERK_SPOKE"), 1)], when={d("CLERK_SPOKE"): 0}),
         area("DeskAgain", at_thing(s["Desk"]), [say("sayNightClerkAgain", "NightClerk")], when=spoke),
         area("Board", at_thing(s["Board"]), [
             tell("boardCutText", {d("WIRE_CUT"): 1}),
             tell("boardLongText", {d("WIRE_CUT"): ["!=", 1]})]),
         area("RoofStair", at_thing(s["RoofStair"]), [
             say("sayNightFirst", ME, {d("CLERK_SPOKE"): 0}),
             only(say("sayRoof"), spoke),
             only(set_field(COUNTER, TOLD), spoke),
             only(scene("Scenes/MiniGames/Level2"), spoke)])])


write_scene_of("chapter2act2", "Chapter2Act2", act2)
write_scene_of("chapter2act3", "Chapter2Act3", act3)
