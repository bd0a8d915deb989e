#!/usr/bin/env python3
"""Writes BlobProfile.proto and BlobCodec.inc from the layout of a real profile blob, so that the
benchmark compares FBEncode/FBDecode with protobuf on the same keys and values:

    profile_bench --dump-blob=blob.bin
    python3 gen_blob.py blob.bin

The blob is read entry by entry. A count followed by that many byte strings at the next keys
(count key + 1 + i, or + 2 + i) is a collection of nested messages; any other byte string holding
a whole message is a nested message. Every key keeps its number in the protobuf message (plus
one, as protobuf has no field 0; its reserved band moves aside), a collection becomes its count and a repeated message at its
first element key, and every scalar has explicit presence, so that protobuf writes every value
the blob holds, zeros included. Run it again when the blob's layout changes: the benchmark checks
that the generated writer reproduces the blob byte for byte, and says so when it does not."""
import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))


class Damaged(Exception):
    pass


class Reader:
    def __init__(self, data):
        self.data = data
        self.pos = 0

    def done(self):
        return self.pos >= len(self.data)

    def byte(self):
        if self.pos >= len(self.data):
            raise Damaged("truncated")
        b = self.data[self.pos]
        self.pos += 1
        return b

    def varint(self, limit):
        value, shift = 0, 0
        while True:
            b = self.byte()
            value |= (b & 0x7F) << shift
            shift += 7
            if not b & 0x80:
                return value
            if shift >= limit:
                raise Damaged("long varint")

    def take(self, n):
        if n < 0 or self.pos + n > len(self.data):
            raise Damaged("truncated")
        out = self.data[self.pos:self.pos + n]
        self.pos += n
        return out


def zigzag(n):
    return (n >> 1) ^ -(n & 1)


# Scalar and array kinds by tag; the values only matter for the choice of the protobuf type.
def parse(data):
    """Entries of one message: (kind, key, value)."""
    r = Reader(data)
    entries = []
    while not r.done():
        tag = r.byte()
        if tag == 18:
            raise Damaged("nested objects are not in the blob")
        key = r.varint(35) & 0xFFFFFFFF
        if key >= 1 << 31:
            key -= 1 << 32
        if tag in (0, 1):
            entries.append(("bool", key, tag == 0))
        elif tag == 2:
            entries.append(("int", key, r.varint(35)))
        elif tag == 3:
            entries.append(("int", key, zigzag(r.varint(35))))
        elif tag == 4:
            entries.append(("long", key, r.varint(70)))
        elif tag == 5:
            entries.append(("long", key, zigzag(r.varint(70))))
        elif tag == 6:
            entries.append(("float", key, struct.unpack("<f", r.take(4))[0]))
        elif tag == 7:
            entries.append(("double", key, struct.unpack("<d", r.take(8))[0]))
        elif tag == 8:
            entries.append(("string", key, r.take(r.varint(35)).decode("utf-8")))
        elif tag == 9:
            entries.append(("bytes", key, r.take(r.varint(35))))
        elif tag in (11, 12):
            n = r.varint(35)
            entries.append(("ints" if tag == 11 else "longs", key,
                            [zigzag(r.varint(35 if tag == 11 else 70)) for _ in range(n)]))
        elif tag == 13:
            n = r.varint(35)
            entries.append(("floats", key, [struct.unpack("<f", r.take(4))[0] for _ in range(n)]))
        elif tag == 15:
            n = r.varint(35)
            entries.append(("strings", key, [r.take(r.varint(35)).decode("utf-8") for _ in range(n)]))
        else:
            raise Damaged(f"tag {tag} is not in the blob")
    return entries


def as_message(data):
    try:
        return parse(data) if data else None
    except (Damaged, UnicodeDecodeError):
        return None


class Field:
    def __init__(self, kind, key):
        self.kind = kind  # a scalar or array kind, "message", "collection" or "bytes"
        self.key = key
        self.negative = False
        self.layout = None  # message and collection: the nested layout
        self.first = None  # collection: the first element's key


def note(field, value):
    values = value if isinstance(value, list) else [value]
    if any(isinstance(v, (int, float)) and not isinstance(v, bool) and v < 0 for v in values):
        field.negative = True


def merge(a, b, where):
    """One layout for the messages of a collection: the same keys in the same order."""
    if a is None:
        return b
    if [f.key for f in a] != [f.key for f in b]:
        raise SystemExit(f"{where}: the elements do not share one layout")
    for fa, fb in zip(a, b):
        if fa.kind == "int" and fb.kind == "collection":  # an empty collection reads as its count
            fa.kind, fa.layout, fa.first = fb.kind, fb.layout, fb.first
        elif fa.kind == "collection" and fb.kind == "int":
            pass
        elif fa.kind != fb.kind:
            raise SystemExit(f"{where}: key {fa.key} is {fa.kind} and {fb.kind}")
        elif fa.kind in ("message", "collection"):
            if fa.first != fb.first:
                raise SystemExit(f"{where}: key {fa.key} starts its elements at two keys")
            fa.layout = merge(fa.layout, fb.layout, f"{where}.{fa.key}")
        fa.negative = fa.negative or fb.negative
    return a


def layout(entries, where):
    fields = []
    i = 0
    while i < len(entries):
        kind, key, value = entries[i]
        if kind == "int" and value > 0:
            for gap in (1, 2):
                run = entries[i + 1:i + 1 + value]
                if len(run) == value and all(k == "bytes" and e == key + gap + j
                                             for j, (k, e, _) in enumerate(run)):
                    messages = [as_message(v) for _, _, v in run]
                    if all(m is not None for m in messages):
                        f = Field("collection", key)
                        f.first = key + gap
                        for m in messages:
                            f.layout = merge(f.layout, layout(m, f"{where}.{key}"), f"{where}.{key}")
                        fields.append(f)
                        i += 1 + value
                        break
            else:
                f = Field(kind, key)
                note(f, value)
                fields.append(f)
                i += 1
            continue
        f = Field(kind, key)
        if kind == "bytes":
            m = as_message(value)
            if m is not None:
                f.kind = "message"
                f.layout = layout(m, f"{where}.{key}")
        else:
            note(f, value)
        fields.append(f)
        i += 1
    return fields


CPP = {"int": "int32_t", "long": "int64_t", "float": "float", "double": "double", "bool": "bool",
       "string": "std::string", "bytes": "std::vector<uint8_t>", "ints": "std::vector<int32_t>",
       "longs": "std::vector<int64_t>", "floats": "std::vector<float>",
       "strings": "std::vector<std::string>"}
INIT = {"int": " = 0", "long": " = 0", "float": " = 0", "double": " = 0", "bool": " = false"}


def proto_type(f):
    if f.kind == "int":
        return "sint32" if f.negative else "int32"
    if f.kind == "long":
        return "sint64" if f.negative else "int64"
    if f.kind in ("ints", "longs"):
        return ("sint32" if f.kind == "ints" else "sint64") if f.negative else (
            "int32" if f.kind == "ints" else "int64")
    return {"float": "float", "double": "double", "bool": "bool", "string": "string", "bytes": "bytes",
            "floats": "float", "strings": "string"}[f.kind]


def number(key):
    n = key + 1
    # Protobuf keeps 19000 to 19999 for itself: that band moves to 200000 on, whose field tags
    # take as many bytes (three) as the band's own would.
    if 19000 <= n <= 19999:
        n = 200000 + n - 19000
    if n < 1 or n >= 1 << 29:
        raise SystemExit(f"key {key} has no protobuf field number")
    return n


messages = []  # (name, fields), innermost first


def collect(name, fields):
    for f in fields:
        if f.kind == "message":
            collect(f"{name}_{f.key}", f.layout)
        elif f.kind == "collection":
            collect(f"{name}_{f.key}", f.layout)
    messages.append((name, fields))


def sub(name, f):
    return f"{name}_{f.key}"


def main():
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    with open(sys.argv[1], "rb") as blob:
        top = layout(parse(blob.read()), "blob")
    collect("Blob", top)

    proto = ["// Generated by gen_blob.py from the full profile's blob: the same keys (+ 1) and values.",
             'syntax = "proto3";', "package benchblob;", ""]
    for name, fields in messages:
        used = [number(f.key) for f in fields] + [number(f.first) for f in fields if f.kind == "collection"]
        if len(used) != len(set(used)):
            raise SystemExit(f"{name}: two keys share a protobuf field number")
        proto.append(f"message {name} {{")
        for f in fields:
            if f.kind == "message":
                proto.append(f"  {sub(name, f)} k{f.key} = {number(f.key)};")
            elif f.kind == "collection":
                proto.append(f"  optional int32 k{f.key} = {number(f.key)};")
                proto.append(f"  repeated {sub(name, f)} e{f.first} = {number(f.first)};")
            elif f.kind in ("ints", "longs", "floats", "strings"):
                proto.append(f"  repeated {proto_type(f)} k{f.key} = {number(f.key)};")
            else:
                proto.append(f"  optional {proto_type(f)} k{f.key} = {number(f.key)};")
        proto.append("}")
        proto.append("")
    with open(os.path.join(HERE, "BlobProfile.proto"), "w") as out:
        out.write("\n".join(proto))

    inc = ["// Generated by gen_blob.py from the full profile's blob: its values as plain members,",
           "// written and read by FBEncode/FBDecode and by protobuf.", "// clang-format off", ""]
    for name, fields in messages:
        inc.append(f"struct {name}")
        inc.append("{")
        for f in fields:
            if f.kind == "message":
                inc.append(f"    {sub(name, f)} k{f.key};")
            elif f.kind == "collection":
                inc.append(f"    std::vector<{sub(name, f)}> k{f.key};")
            else:
                inc.append(f"    {CPP[f.kind]} k{f.key}{INIT.get(f.kind, '')};")
        inc.append("};")
        inc.append("")

    add = {"int": "addInt", "long": "addLong", "float": "addFloat", "double": "addDouble", "bool": "addBoolean",
           "string": "addString", "bytes": "addBinary", "ints": "addArrayInt", "longs": "addArrayLong",
           "floats": "addArrayFloat", "strings": "addArrayString"}
    for name, fields in messages:
        inc.append(f"inline void EncodeFB(FBEncode& en, const {name}& d)")
        inc.append("{")
        for f in fields:
            if f.kind == "message":
                inc.append(f"    {{ FBEncode e; EncodeFB(e, d.k{f.key}); en.addBinary({f.key}, e.getByteArrayMemoryStream()); }}")
            elif f.kind == "collection":
                inc.append(f"    en.addInt({f.key}, static_cast<int32_t>(d.k{f.key}.size()));")
                inc.append(f"    for (std::size_t i = 0; i < d.k{f.key}.size(); ++i) {{ FBEncode e; EncodeFB(e, d.k{f.key}[i]); "
                           f"en.addBinary({f.first} + static_cast<int>(i), e.getByteArrayMemoryStream()); }}")
            else:
                inc.append(f"    en.{add[f.kind]}({f.key}, d.k{f.key});")
        inc.append("}")
        inc.append("")
    for name, fields in messages:
        inc.append(f"inline bool DecodeFB(const FBDecode& de, {name}& d)")
        inc.append("{")
        inc.append("    bool whole = true;")
        for f in fields:
            k = f"d.k{f.key}"
            if f.kind == "int":
                inc.append(f"    {k} = de.getInt({f.key}, 0);")
            elif f.kind == "long":
                inc.append(f"    {k} = de.getLong({f.key});")
            elif f.kind == "float":
                inc.append(f"    {k} = de.getFloat({f.key});")
            elif f.kind == "double":
                inc.append(f"    {k} = de.getDouble({f.key});")
            elif f.kind == "bool":
                inc.append(f"    {k} = de.getBoolean({f.key}, false);")
            elif f.kind == "string":
                inc.append(f"    {k} = de.getString({f.key}, \"\");")
            elif f.kind == "bytes":
                inc.append(f"    {{ const auto v = de.getBinaryView({f.key}); {k}.assign(v.begin(), v.end()); }}")
            elif f.kind == "ints":
                inc.append(f"    if (auto* v = de.getArrayInt({f.key})) {k} = *v; else {k}.clear();")
            elif f.kind == "longs":
                inc.append(f"    if (auto v = de.getArrayLong({f.key})) {k} = std::move(*v); else {k}.clear();")
            elif f.kind == "floats":
                inc.append(f"    if (auto* v = de.getArrayFloat({f.key})) {k} = *v; else {k}.clear();")
            elif f.kind == "strings":
                inc.append(f"    if (auto* v = de.getArrayString({f.key})) {k} = *v; else {k}.clear();")
            elif f.kind == "message":
                inc.append(f"    {{ FBDecode e; const auto b = de.getBinaryView({f.key}); "
                           f"whole = !b.empty() && e.decodeInPlace(b) && DecodeFB(e, {k}) && whole; }}")
            elif f.kind == "collection":
                inc.append(f"    {k}.resize(std::min<std::size_t>(static_cast<std::size_t>(std::max(de.getInt({f.key}, 0), 0)), de.size()));")
                inc.append(f"    {{ FBDecode e; for (std::size_t i = 0; i < {k}.size(); ++i) {{ e.Clear(); "
                           f"const auto b = de.getBinaryView({f.first} + static_cast<int>(i)); "
                           f"whole = !b.empty() && e.decodeInPlace(b) && DecodeFB(e, {k}[i]) && whole; }} }}")
        inc.append("    return whole;")
        inc.append("}")
        inc.append("")
    inc.append("#ifdef SP_BENCH_PROTOBUF")
    for name, fields in messages:
        inc.append(f"inline void FillProto(benchblob::{name}& p, const {name}& d)")
        inc.append("{")
        for f in fields:
            k = f"d.k{f.key}"
            if f.kind == "message":
                inc.append(f"    FillProto(*p.mutable_k{f.key}(), {k});")
            elif f.kind == "collection":
                inc.append(f"    p.set_k{f.key}(static_cast<int32_t>({k}.size()));")
                inc.append(f"    p.mutable_e{f.first}()->Reserve(static_cast<int>({k}.size()));")
                inc.append(f"    for (const auto& e : {k}) FillProto(*p.add_e{f.first}(), e);")
            elif f.kind in ("ints", "longs", "floats"):
                inc.append(f"    p.mutable_k{f.key}()->Assign({k}.begin(), {k}.end());")
            elif f.kind == "strings":
                inc.append(f"    p.mutable_k{f.key}()->Reserve(static_cast<int>({k}.size()));")
                inc.append(f"    for (const auto& s : {k}) p.add_k{f.key}(s);")
            elif f.kind == "bytes":
                inc.append(f"    p.set_k{f.key}({k}.data(), {k}.size());")
            else:
                inc.append(f"    p.set_k{f.key}({k});")
        inc.append("}")
        inc.append("")
    for name, fields in messages:
        inc.append(f"inline void ReadProto(const benchblob::{name}& p, {name}& d)")
        inc.append("{")
        for f in fields:
            k = f"d.k{f.key}"
            if f.kind == "message":
                inc.append(f"    ReadProto(p.k{f.key}(), {k});")
            elif f.kind == "collection":
                inc.append(f"    {k}.resize(static_cast<std::size_t>(p.e{f.first}_size()));")
                inc.append(f"    for (int i = 0; i < p.e{f.first}_size(); ++i) "
                           f"ReadProto(p.e{f.first}(i), {k}[static_cast<std::size_t>(i)]);")
            elif f.kind in ("ints", "longs", "floats", "strings"):
                inc.append(f"    {k}.assign(p.k{f.key}().begin(), p.k{f.key}().end());")
            elif f.kind == "bytes":
                inc.append(f"    {k}.assign(p.k{f.key}().begin(), p.k{f.key}().end());")
            else:
                inc.append(f"    {k} = p.k{f.key}();")
        inc.append("}")
        inc.append("")
    inc.append("#endif")
    with open(os.path.join(HERE, "BlobCodec.inc"), "w") as out:
        out.write("\n".join(inc) + "\n")
    print(f"{len(messages)} messages, {len(top)} top-level fields")


if __name__ == "__main__":
    main()
