# -*- coding: utf-8 -*-
# The notices that tell the player of trouble with the save (SaveNotice): a
# small panel at the top of the screen, at most four lines.

put("Notices", "noticeNotKept",
    "Your progress cannot be saved this time. You can play on.",
    "Dein Fortschritt kann diesmal nicht gespeichert werden. Du kannst weiterspielen.")
put("Notices", "noticeNotSaved",
    "The game could not be saved. It will try again at the next save.",
    "Das Spiel konnte nicht gespeichert werden. Beim nächsten Speichern versucht es das erneut.")
put("Notices", "noticeBroken",
    "Your saved game could not be read. It was kept aside, and a new game begins.",
    "Dein Spielstand war nicht lesbar. Er wurde beiseitegelegt, und ein neues Spiel beginnt.")
