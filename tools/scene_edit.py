"""Edits the generators make in files that others write too (the start-up scene above all)."""


def put_in_place(items, entry, key="name"):
    """Puts `entry` in the list where the item of the same `key` stands, or last when there is none,
    so that a file several generators complete comes out the same whatever order they run in."""
    at = next((i for i, item in enumerate(items) if item.get(key) == entry.get(key)), None)
    if at is None:
        items.append(entry)
    else:
        items[at] = entry
