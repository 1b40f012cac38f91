# -*- coding: utf-8 -*-
# Texts of the story world: the HUD's knowledge and inventory panels and the
# places of the chapter 2 courtyard. Read by tools/texts_source.py.

put("HUD", "knowColorful", "Colorful", "Colorful")
put("HUD", "knowCuda", "Cuda", "Cuda")
put("HUD", "knowBenzo", "Benzo", "Benzo")
put("HUD", "knowColorfulText",
    "Colorful paints every wall along the way, hears the city hum and knows all its songs.",
    "Colorful bemalt jede Wand am Weg, hört die Stadt summen und kennt all ihre Lieder.")
put("HUD", "knowCudaText",
    "Cuda counts faster than anyone. Quiet, patient, and never lost in a maze.",
    "Cuda rechnet schneller als alle anderen. Leise, geduldig und in keinem Labyrinth verloren.")
put("HUD", "knowBenzoText",
    "Benzo runs the engines under the old quarter. Loud, warm and hard to stop.",
    "Benzo hält die Maschinen unter dem alten Viertel am Laufen. Laut, herzlich und kaum zu bremsen.")
put("HUD", "knowledgeEmpty", "You do not know anyone well enough yet.",
    "Du kennst noch niemanden gut genug.")
put("HUD", "inventoryEmpty", "Nothing yet.", "Noch nichts.")
put("HUD", "homeButton", "Home", "Heim")

put("Chapter2Act1", "terminalText",
    "An old terminal glows by the wall. \"ARCHIVE CLOSED. KEYS AT THE NIGHT DESK.\" "
    "Someone has scratched a small arrow beside it, pointing at the crates.",
    "Ein altes Terminal leuchtet an der Wand. \"ARCHIV GESCHLOSSEN. SCHLÜSSEL AM NACHTSCHALTER.\" "
    "Jemand hat einen kleinen Pfeil daneben geritzt, der auf die Kisten zeigt.")
put("Chapter2Act1", "keyFoundText",
    "Behind the crates, in the dust, lies a brass key. You put it in your bag.",
    "Hinter den Kisten liegt im Staub ein Messingschlüssel. Du steckst ihn in deine Tasche.")
put("Chapter2Act1", "doorOpenText",
    "The key turns with a groan. Behind the door a dark hall full of shelves waits, "
    "and the fan below hums louder.",
    "Der Schlüssel dreht sich mit einem Ächzen. Hinter der Tür wartet eine dunkle Halle voller Regale, "
    "und der Lüfter darunter summt lauter.")
put("Chapter2Act1", "stairText",
    "The narrow stair ends at a rolled-down shutter. Faint light and voices come from below: "
    "the night shift is already there.",
    "Die schmale Treppe endet an einem heruntergelassenen Rolltor. Von unten kommen schwaches Licht "
    "und Stimmen: Die Nachtschicht ist schon da.")
put("Chapter2Act1", "pondText",
    "Look, the fish glow! Someone wired the pond to the archive's spare power.",
    "Schau, die Fische leuchten! Jemand hat den Teich an den Reservestrom des Archivs gehängt.")
