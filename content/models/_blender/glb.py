# Rewriting the animation channels of a written glTF binary. The writer samples every joint on every path; a script
# keeps of its clips only what they pose. Needs no Blender, so it also runs under plain python3.

import json
import struct

HEADER_SIZE = 12
CHUNK_HEADER = "<II"  # length, kind
CHUNK_HEADER_SIZE = struct.calcsize(CHUNK_HEADER)


def read_chunks(data):
    """The file's header and its chunks as [kind, bytes], the JSON chunk first."""
    chunks, at = [], HEADER_SIZE
    while at < len(data):
        length, kind = struct.unpack_from(CHUNK_HEADER, data, at)
        body = at + CHUNK_HEADER_SIZE
        chunks.append([kind, data[body:body + length]])
        at = body + length
    return data[:HEADER_SIZE], chunks


def join_chunks(header, chunks):
    """The file of the header's magic and version and these chunks, its length written anew."""
    body = b"".join(struct.pack(CHUNK_HEADER, len(chunk), kind) + chunk for kind, chunk in chunks)
    return header[:8] + struct.pack("<I", HEADER_SIZE + len(body)) + body


def keep_channels(path, kept):
    """Keeps in every clip of the file only the channels for which kept(joint name, target path) holds."""
    with open(path, "rb") as f:
        header, chunks = read_chunks(f.read())
    gltf = json.loads(chunks[0][1])
    names = [node.get("name", "") for node in gltf.get("nodes", [])]
    for animation in gltf.get("animations", []):
        animation["channels"] = [
            channel for channel in animation["channels"]
            if kept(names[channel["target"]["node"]], channel["target"]["path"])]
    text = json.dumps(gltf, separators=(",", ":")).encode()
    chunks[0][1] = text + b" " * (-len(text) % 4)  # a chunk's length is a multiple of four
    with open(path, "wb") as f:
        f.write(join_chunks(header, chunks))
