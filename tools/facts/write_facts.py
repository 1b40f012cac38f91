# -*- coding: utf-8 -*-
# Writes the shared facts of tools/facts/game_facts.py where the game and its
# docs read them: game/state/GameFacts.hpp, cmake/Tracks.cmake and the tables
# between the "facts" markers of docs/story.md. Run from the repository root
# (scripts/regen-data runs it with the other writers).
import os, re, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import game_facts as F

HEADER = "Written by tools/facts/write_facts.py from tools/facts/game_facts.py: edit those and run it."


def cpp():
    out = ["// " + HEADER,
           "// CI checks that this file is what they write.",
           "#pragma once",
           "",
           "namespace qv::facts {",
           "",
           "// The chapter levels, 0 to CHAPTERS - 1; `chapter` CHAPTERS means the game is won.",
           "inline constexpr int CHAPTERS = %d;" % F.CHAPTERS,
           "// The acts of a chapter's story, 1 to LAST_ACT at most.",
           "inline constexpr int LAST_ACT = %d;" % F.LAST_ACT,
           "",
           "// The items the story hands out (an inventory slot holds 0 or one of them).",
           "namespace item {"]
    for number, code, what in F.ITEMS:
        out.append("inline constexpr int %s = %d;  // %s" % (code, number, what))
    out += ["inline constexpr int LAST = %d;" % max(n for n, _, _ in F.ITEMS), "}  // namespace item", "",
            "struct ValueRange {",
            "    int lo;",
            "    int hi;",
            "};",
            "",
            "// The entries of `decisions`, and the values the code tests.",
            "namespace decision {"]
    for index, code, _, values, setBy, _ in F.DECISIONS:
        out.append("inline constexpr int %s = %d;  // %s" % (code, index, setBy))
        for value, name in sorted(values.items()):
            out.append("inline constexpr int %s_%s = %d;" % (code, name, value))
    out.append("// Later acts' marks, in entries whose chapter 1 marks are cleared on entering.")
    for index, code, _, setBy, _ in F.ACT_MARKS:
        out.append("inline constexpr int %s = %d;  // %s" % (code, index, setBy))
    out += ["inline constexpr int COUNT = %d;" % len(F.DECISIONS), "}  // namespace decision", "",
            "// The story's later choices, a list of the save's own after `decisions`.",
            "namespace choice {"]
    for index, code, _, values, setBy, _ in F.CHOICES:
        out.append("inline constexpr int %s = %d;  // %s" % (code, index, setBy))
        for value, name in sorted(values.items()):
            out.append("inline constexpr int %s_%s = %d;" % (code, name, value))
    ranges = {index: (lo, hi) for index, _, (lo, hi), *_ in F.CHOICES}
    out += ["inline constexpr int COUNT = %d;" % F.CHOICE_SLOTS, "}  // namespace choice", "",
            "// What each entry of `choices` may hold.",
            "inline constexpr ValueRange CHOICE_RANGES[choice::COUNT] = {"]
    out += ["    {%d, %d}," % ranges.get(i, (0, 2)) for i in range(F.CHOICE_SLOTS)]
    out += ["};", "",

            "// What each entry may hold; a saved value outside is a bad member.",
            "inline constexpr ValueRange DECISION_RANGES[decision::COUNT] = {"]
    out += ["    {%d, %d},  // %s" % (lo, hi, code) for _, code, (lo, hi), _, _, _ in F.DECISIONS]
    out += ["};", "",
            "// The story's scenes in the order they are reached: a step is reached when",
            "// `chapter` is at least `from`, acts[chapter - 1] is at least `act` (0:",
            "// whatever it is) and the decision `mark` (-1: none) is not 0. The Story",
            "// button opens the last one reached.",
            "struct StoryStep {",
            "    const char* scene;",
            "    int from;",
            "    int chapter;",
            "    int act;",
            "    int mark;",
            "};",
            "inline constexpr StoryStep STORY[] = {"]
    for scene, first, chapter, act, mark in F.STORY:
        out.append('    {"%s", %d, %d, %d, %s},' % (scene, first, chapter, act,
                                                     "decision::" + mark if mark else "-1"))
    out += ["};", "",
            "// The endings, once every level is won: the Story button leads into the",
            "// closing scene of the one ENDING_RULES choose, then into CREDITS_SCENE.",
            "namespace ending {"]
    for number, code, _, _, what in F.ENDINGS:
        out.append("inline constexpr int %s = %d;  // %s" % (code, number, what))
    out += ["}  // namespace ending",
            "struct Ending {",
            "    int number;",
            "    const char* name;",
            "    const char* scene;",
            "};",
            "inline constexpr Ending ENDINGS[] = {"]
    out += ['    {ending::%s, "%s", "%s"},' % (code, code, scene) for _, code, scene, _, _ in F.ENDINGS]
    out += ["};",
            'inline constexpr const char* CREDITS_SCENE = "%s";' % F.CREDITS_SCENE,
            "// An entry of `decisions` (choice false) or of `choices` holding a value.",
            "struct EndingTerm {",
            "    bool choice;",
            "    int index;",
            "    int value;",
            "};",
            "// The kind or bold answers the bright ending counts.",
            "inline constexpr EndingTerm ENDING_KIND[] = {"]
    out += ["    {%s, %s::%s, %d},  // %s" % ("true" if k == "choices" else "false", k[:-1], n, v, what)
            for k, n, v, what in F.ENDING_KIND]
    most = max(len(t) for _, t, _ in F.ENDING_RULES)
    out += ["};",
            "// The first rule that holds chooses: each of its `count` terms holds and",
            "// at least `kind` of ENDING_KIND do.",
            "struct EndingRule {",
            "    int ending;",
            "    int kind;",
            "    int count;",
            "    EndingTerm terms[%d];" % most,
            "};",
            "inline constexpr EndingRule ENDING_RULES[] = {"]
    for code, terms, least in F.ENDING_RULES:
        ts = ", ".join("{%s, %s::%s, %d}" % ("true" if k == "choices" else "false", k[:-1], n, v)
                       for k, n, v in terms)
        out.append("    {ending::%s, %d, %d, {%s}}," % (code, least, len(terms), ts))
    out += ["};", "",
            "// The entries a question of the story sets, by their names in code (the",
            "// bot's --answers): `decisions` (choice false) or `choices`, the index",
            "// and the values it may hold.",
            "struct Named {",
            "    const char* name;",
            "    bool choice;",
            "    int index;",
            "    ValueRange range;",
            "};",
            "inline constexpr Named NAMED[] = {"]
    out += ['    {"%s", false, %d, {%d, %d}},' % (code, index, lo, hi) for index, code, (lo, hi), *_ in F.DECISIONS]
    out += ['    {"%s", false, %d, {%d, %d}},' % (code, index, lo, hi) for index, code, (lo, hi), *_ in F.ACT_MARKS]
    out += ['    {"%s", true, %d, {%d, %d}},' % (code, index, lo, hi) for index, code, (lo, hi), *_ in F.CHOICES]
    out += ["};", "",
            "// A chapter's story is told (and its level waits) once",
            "// acts[counter - 1] reaches `act`.",
            "struct StoryDone {",
            "    int chapter;",
            "    int counter;",
            "    int act;",
            "};",
            "inline constexpr StoryDone STORY_DONE[] = {"]
    out += ["    {%d, %d, %d}," % d for d in F.STORY_DONE]
    out += ["};", "",
            "// Where the courier stands on the HUD's map: by `chapter` and `acts[0]`",
            "// (chapter 1's act counter, read in every chapter), in panel pixels.",
            "struct MapMarker {",
            "    int chapter;",
            "    int act;",
            "    int x;",
            "    int y;",
            "};",
            "inline constexpr MapMarker MAP_MARKERS[] = {"]
    out += ["    {%d, %d, %d, %d}," % m for m in F.MAP_MARKERS]
    out += ["};", "",
            "// The music tracks, as the game asks for them.",
            "inline constexpr const char* TRACKS[] = {"]
    out += ['    "%s",' % F.track(t) for t in F.TRACKS]
    out += ["};",
            'inline constexpr const char* MENU_TRACK = "%s";' % F.track(F.MENU_TRACK),
            'inline constexpr const char* RESULT_TRACK = "%s";' % F.track(F.RESULT_TRACK),
            'inline constexpr const char* CREDITS_TRACK = "%s";' % F.track(F.CREDITS_TRACK),
            "",
            "}  // namespace qv::facts",
            ""]
    return "\n".join(out)


def cmake():
    return "\n".join(["# " + HEADER,
                      "# The music tracks the build makes from audio/music/.",
                      "set(QV_TRACKS %s)" % " ".join(F.TRACKS), ""])


def doc_tables():
    decisions = ["| Entry | Values | Set where | Read for |", "|---|---|---|---|"]
    for index, code, (lo, hi), values, setBy, readFor in F.DECISIONS:
        if code.startswith("UNUSED"):
            continue
        decisions.append("| `decisions[%d]` %s | %d to %d | %s | %s |" % (index, code, lo, hi, setBy, readFor))
    for index, code, (lo, hi), setBy, readFor in F.ACT_MARKS:
        decisions.append("| `decisions[%d]` %s | %d to %d | %s | %s |" % (index, code, lo, hi, setBy, readFor))
    for index, code, (lo, hi), values, setBy, readFor in F.CHOICES:
        decisions.append("| `choices[%d]` %s | %d to %d | %s | %s |" % (index, code, lo, hi, setBy, readFor))
    story = ["| Scene | Reached when |", "|---|---|"]
    names = {i: c for i, c, *_ in F.DECISIONS}
    for scene, first, chapter, act, mark in F.STORY:
        parts = ["`chapter` ≥ %d" % first]
        if act:
            parts.append("`acts[%d]` ≥ %d" % (chapter - 1, act))
        if mark:
            parts.append("`decisions[%d]` (%s) not 0" % (F.decision(mark), mark))
        story.append("| `%s` | %s |" % (scene, " and ".join(parts)))
    items = ["| Item | Name | What |", "|---|---|---|"]
    items += ["| %d | %s | %s |" % (n, c, w) for n, c, w in F.ITEMS]
    markers = ["| `chapter` | `acts[0]` | x | y |", "|---|---|---|---|"]
    markers += ["| %d | %d | %d | %d |" % m for m in F.MAP_MARKERS]
    endings = ["| Ending | Chosen when (the first row that holds) | Closing scene |", "|---|---|---|"]
    kinds = ", ".join("%s (`%s[%d]` %s %d)" % (what, k, F._entry(k, n), n, v) for k, n, v, what in F.ENDING_KIND)
    for code, terms, least in F.ENDING_RULES:
        title, scene, what = [(t, sc, w) for _, c, sc, t, w in F.ENDINGS if c == code][0]
        parts = ["`%s[%d]` %s %d" % (k, F._entry(k, n), n, v) for k, n, v in terms]
        if least:
            parts.append("at least %d of: %s" % (least, kinds))
        endings.append("| \"%s\" | %s | `%s`: %s |" % (title, " and ".join(parts) or "otherwise", scene, what))
    return {"decisions": "\n".join(decisions), "story": "\n".join(story), "items": "\n".join(items),
            "markers": "\n".join(markers),
            "endings": "\n".join(endings)}


def fill_doc(path, tables):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    for name, table in tables.items():
        pattern = re.compile(r"(<!-- facts:%s -->\n).*?(<!-- /facts -->)" % name, re.S)
        if not pattern.search(text):
            sys.exit("%s: no <!-- facts:%s --> ... <!-- /facts --> markers" % (path, name))
        text = pattern.sub(lambda m: m.group(1) + table + "\n" + m.group(2), text)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    write("game/state/GameFacts.hpp", cpp())
    write("cmake/Tracks.cmake", cmake())
    fill_doc("docs/story.md", doc_tables())
