# -*- coding: utf-8 -*-
# Player options in the language and sound dialog: the text speed.
put("GameMenue", "textSpeedNormal", "Text: normal", "Text: normal")
put("GameMenue", "textSpeedFast", "Text: fast", "Text: schnell")
put("GameMenue", "textSpeedInstant", "Text: instant", "Text: sofort")
