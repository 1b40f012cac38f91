# Written by tools/facts/write_facts.py from tools/facts/game_facts.py: edit those and run it.
# The music tracks the build makes from audio/music/.
set(QV_TRACKS ram1 ram2 gpu colorfulshouse cudaAlternative outerRoad archive bridges garden lowcity core dawn MiniGames/miniGame1)
