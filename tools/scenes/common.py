# Shared by the scene writers in this folder.
import json, os


def write_scene(path, obj):
    """Writes one scene file as indented JSON."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w') as f:
        json.dump(obj, f, indent=1)
        f.write('\n')
