"""The built-in text table, content/Config/ConfigResourceString.txt, shared by the generators.

Several generators own rows of the one table. Each puts its own texts with `put_texts`: a row
already in the table is rewritten where it stands and a new one goes at the end, so the table
comes out the same whatever order the generators run in. Every language column holds the English
text, as the rest of the table does.
"""
import os

TABLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "Config",
                     "ConfigResourceString.txt")
LANGUAGES = 15


def put_texts(texts):
    """Writes `texts` (text id -> English text) into the table."""
    with open(TABLE, encoding="utf-8") as f:
        lines = f.read().splitlines()
    rows = {str(key): "\t".join([str(key)] + [text] * LANGUAGES) for key, text in texts.items()}
    keep = [lines[0]] + [rows.pop(line.split("\t")[0], line) for line in lines[1:] if line]
    keep += [rows[str(key)] for key in sorted(texts) if str(key) in rows]
    with open(TABLE, "w", encoding="utf-8") as f:
        f.write("\n".join(keep) + "\n")
