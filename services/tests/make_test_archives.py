#!/usr/bin/env python3
"""Writes the zip archives of archive_test.cpp into the folder given as the only argument.

Some of them are hostile on purpose, as a downloaded archive could be: names that climb out of
the unpack folder, absolute names, a symbolic link, a name given twice, declared sizes that
lie, a compression ratio of about a thousand.
"""

import os
import struct
import sys
import warnings
import zipfile
import zlib

# Patterned, barely compressible data of the given size (several extraction chunks).
def pattern(size):
    return bytes((i * 7 + i // 251) % 256 for i in range(size))


def write(folder, name, entries, compression=zipfile.ZIP_DEFLATED):
    with zipfile.ZipFile(os.path.join(folder, name), "w", compression) as archive:
        for entry in entries:
            if isinstance(entry, zipfile.ZipInfo):
                archive.writestr(entry, entry.comment)
                entry.comment = b""
            else:
                archive.writestr(entry[0], entry[1])


def symlink_entry(name, target):
    info = zipfile.ZipInfo(name)
    info.create_system = 3                        # Unix
    info.external_attr = (0o120777 << 16)         # S_IFLNK | rwxrwxrwx
    info.comment = target.encode()
    return info


def unix_file_entry(name, data, mode):
    info = zipfile.ZipInfo(name)
    info.create_system = 3
    info.external_attr = (0o100000 | mode) << 16  # S_IFREG | mode
    info.comment = data
    return info


def patch_sizes(path, uncompressed):
    """Rewrites the unpacked size of the archive's only entry in both of its headers."""
    with open(path, "r+b") as f:
        data = bytearray(f.read())
        local = data.index(b"PK\x03\x04")
        struct.pack_into("<I", data, local + 22, uncompressed)
        central = data.index(b"PK\x01\x02")
        struct.pack_into("<I", data, central + 24, uncompressed)
        f.seek(0)
        f.write(data)


def main(folder):
    write(folder, "plain.zip", [
        ("readme.txt", b"hello archive\n"),
        ("dir/", b""),
        ("dir/sub/data.bin", pattern(100000)),
        ("empty.txt", b""),
        unix_file_entry("tool.sh", b"#!/bin/sh\n", 0o755),
    ])
    write(folder, "hostile_names.zip", [
        ("../escape.txt", b"x"),
        ("/absolute.txt", b"x"),
        ("a/../../climb.txt", b"x"),
        ("ok.txt", b"x"),
    ])
    write(folder, "symlink.zip", [symlink_entry("link", "/etc/passwd"), ("after.txt", b"x")])
    with warnings.catch_warnings():
        warnings.simplefilter("ignore")            # zipfile warns about the duplicate name
        write(folder, "duplicate.zip", [("same.txt", b"first"), ("same.txt", b"second")])

    # 20 MiB of zeros pack into about 20 KiB.
    write(folder, "bomb.zip", [("zeros.bin", bytes(20 << 20))])

    # Deflated data that unpacks to 64 KiB while both headers claim 1000 bytes; the CRC is
    # the real one.
    big = pattern(65536)
    write(folder, "size_understated.zip", [("big.bin", big)])
    patch_sizes(os.path.join(folder, "size_understated.zip"), 1000)
    # The same stored (not deflated) with a CRC that matches the first 1000 bytes, so only
    # the size bound can notice.
    write(folder, "size_understated_stored.zip", [("big.bin", big)], zipfile.ZIP_STORED)
    path = os.path.join(folder, "size_understated_stored.zip")
    patch_sizes(path, 1000)
    with open(path, "r+b") as f:
        data = bytearray(f.read())
        crc = zlib.crc32(big[:1000])
        struct.pack_into("<I", data, data.index(b"PK\x03\x04") + 14, crc)
        struct.pack_into("<I", data, data.index(b"PK\x01\x02") + 16, crc)
        f.seek(0)
        f.write(data)
    # Claims more than the 64 KiB it holds.
    write(folder, "size_overstated.zip", [("big.bin", big)])
    patch_sizes(os.path.join(folder, "size_overstated.zip"), 200000)

    # An entry whose data was damaged after packing: the CRC no longer matches.
    write(folder, "corrupt.zip", [("data.bin", big)], zipfile.ZIP_STORED)
    path = os.path.join(folder, "corrupt.zip")
    with open(path, "r+b") as f:
        data = bytearray(f.read())
        data[data.index(b"PK\x03\x04") + 30 + len("data.bin") + 500] ^= 0xFF
        f.seek(0)
        f.write(data)

    with open(os.path.join(folder, "not_a_zip.zip"), "wb") as f:
        f.write(b"this is plain text, not an archive\n" * 10)

    write_update_archives(folder)


def write_update_archives(folder):
    """The archives of update_installer_test.cpp. Each is copied into a content folder as
    "<stem>.zip", so its entries lie in "<stem>/"; the hostile ones break one rule each."""
    write(folder, "update_skins.zip", [
        ("skins/", b""),
        ("skins/a.txt", b"new a\n"),
        ("skins/sub/b.bin", pattern(100000)),
        unix_file_entry("skins/run.sh", b"#!/bin/sh\n", 0o755),
    ])
    write(folder, "update_climb.zip", [("climb/ok.txt", b"x"), ("climb/../../escape.txt", b"x")])
    write(folder, "update_absolute.zip", [("absolute/ok.txt", b"x"), ("/tmp/absolute.txt", b"x")])
    write(folder, "update_outside.zip", [("outside/ok.txt", b"x"), ("elsewhere/a.txt", b"x")])
    write(folder, "update_stemfile.zip", [("stemfile", b"a file where the folder goes")])
    write(folder, "update_reserved.zip", [("reserved/a.txt", b"x"), ("reserved/a.txt.unpacking", b"x")])
    write(folder, "update_link.zip", [("link/ok.txt", b"x"), symlink_entry("link/evil", "/etc")])
    with warnings.catch_warnings():
        warnings.simplefilter("ignore")
        write(folder, "update_dupe.zip", [("dupe/a.txt", b"first"), ("dupe/a.txt", b"second")])
    write(folder, "update_bomb.zip", [("bomb/zeros.bin", bytes(20 << 20))])
    big = pattern(65536)
    write(folder, "update_liar.zip", [("liar/big.bin", big)])
    patch_sizes(os.path.join(folder, "update_liar.zip"), 1000)
    write(folder, "update_app.zip", [
        unix_file_entry("Velmarquist.app/bin/velmarquist", b"new binary\n", 0o755),
        ("Velmarquist.app/lib/data.txt", b"new data\n"),
    ])
    # 300 KB in three entries: over a total bound of 200 KB.
    write(folder, "update_total.zip", [("total/%d.bin" % i, pattern(100000)) for i in range(3)])


if __name__ == "__main__":
    main(sys.argv[1])
