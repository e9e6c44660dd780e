#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Reads the Windows Installer package back with msitools, as an admin
inspects it before deploying it, and the version resources of the program
and the setup with pefile, a reader of its own:

  - the File table gives quadratik.exe the file version of its version
    resource (so Windows Installer replaces it by version) and keeps no
    hash for it, while the text files, which have no version, keep theirs;
  - "Apps & features" gets the project's pages (ARPURLINFOABOUT,
    ARPHELPLINK), the product's icon (ARPPRODUCTICON, an icon of the
    package) and the folder installed to (ARPINSTALLLOCATION, set from
    INSTALLFOLDER once CostFinalize has resolved it);
  - the publisher is one name: the package's Manufacturer and its summary's
    author, and the CompanyName of quadratik.exe and of the setup;
  - the upgrade code is the one the setup looks for, and an upgrade removes
    the older version before it installs (RemoveExistingProducts between
    InstallValidate and InstallInitialize);
  - each admin guide names the package's product code and upgrade code and
    the program's file version, which admins copy into detection rules.
It prints what it read, and every failure.
    msi-tables.py MSI EXE SETUP PUBLISHER ABOUT_URL HELP_URL UPGRADE_CODE GUIDE...
"""

import os
import subprocess
import sys
import tempfile

import pefile

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def table(package, name):
    # msiinfo writes the binary cells of a table (the icons) into a folder
    # named after it where it runs.
    with tempfile.TemporaryDirectory() as scratch:
        lines = subprocess.run(["msiinfo", "export", os.path.abspath(package), name], check=True, cwd=scratch,
                               capture_output=True, text=True).stdout.splitlines()
    columns = lines[0].split("\t")
    return [dict(zip(columns, line.split("\t"))) for line in lines[3:]]


def version_resource(path):
    """The file version (a.b.c.d) and the strings of a program's version
    resource."""
    pe = pefile.PE(path, fast_load=True)
    pe.parse_data_directories([pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_RESOURCE"]])
    fixed = pe.VS_FIXEDFILEINFO[0]
    version = "%d.%d.%d.%d" % (fixed.FileVersionMS >> 16, fixed.FileVersionMS & 0xFFFF,
                               fixed.FileVersionLS >> 16, fixed.FileVersionLS & 0xFFFF)
    strings = {}
    for info in pe.FileInfo[0]:
        for string_table in getattr(info, "StringTable", []):
            strings.update({k.decode(): v.decode() for k, v in string_table.entries.items()})
    return version, strings


def main():
    package, exe, setup, publisher, about_url, help_url, upgrade_code = sys.argv[1:8]
    guides = sys.argv[8:]

    exe_version, exe_strings = version_resource(exe)
    _setup_version, setup_strings = version_resource(setup)
    print("quadratik.exe: FILEVERSION %s, CompanyName %s" % (exe_version, exe_strings.get("CompanyName")))
    print("setup: CompanyName %s" % setup_strings.get("CompanyName"))

    files = {row["File"]: row for row in table(package, "File")}
    hashes = {row["File_"] for row in table(package, "MsiFileHash")}
    for key, row in sorted(files.items()):
        print("File %-18s Version %-10s hash %s" % (key, row["Version"] or "-", "yes" if key in hashes else "no"))
    check(files["quadratik.exe"]["Version"] == exe_version,
          "File quadratik.exe has version %r, its resource %s" % (files["quadratik.exe"]["Version"], exe_version))
    check("quadratik.exe" not in hashes, "quadratik.exe has a version and should have no hash")
    for key, row in files.items():
        if not row["Version"]:
            check(key in hashes, "%s has no version and should keep its hash" % key)

    properties = {row["Property"]: row["Value"] for row in table(package, "Property")}
    icons = {row["Name"] for row in table(package, "Icon")}
    for name in ("ARPURLINFOABOUT", "ARPHELPLINK", "ARPPRODUCTICON", "Manufacturer", "UpgradeCode"):
        print("Property %s = %s" % (name, properties.get(name)))
    check(properties.get("ARPURLINFOABOUT") == about_url, "ARPURLINFOABOUT should be %s" % about_url)
    check(properties.get("ARPHELPLINK") == help_url, "ARPHELPLINK should be %s" % help_url)
    check(properties.get("ARPPRODUCTICON") in icons, "ARPPRODUCTICON should name an icon of the package")
    check(properties.get("UpgradeCode") == "{%s}" % upgrade_code, "UpgradeCode should be {%s}" % upgrade_code)

    actions = {row["Action"]: row for row in table(package, "CustomAction")}
    sequence = {row["Action"]: int(row["Sequence"]) for row in table(package, "InstallExecuteSequence")}
    location = [a for a in actions.values() if a["Source"] == "ARPINSTALLLOCATION"]
    print("ARPINSTALLLOCATION: %s" % ", ".join("%s = %s at %s" % (a["Action"], a["Target"], sequence.get(a["Action"]))
                                            for a in location))
    check(len(location) == 1 and location[0]["Target"] == "[INSTALLFOLDER]"
          and sequence.get(location[0]["Action"], 0) > sequence["CostFinalize"],
          "ARPINSTALLLOCATION should be set from [INSTALLFOLDER] after CostFinalize")
    print("RemoveExistingProducts at %d (InstallValidate %d, InstallInitialize %d)"
          % (sequence["RemoveExistingProducts"], sequence["InstallValidate"], sequence["InstallInitialize"]))
    check(sequence["InstallValidate"] < sequence["RemoveExistingProducts"] < sequence["InstallInitialize"],
          "RemoveExistingProducts should come between InstallValidate and InstallInitialize")

    summary = subprocess.run(["msiinfo", "suminfo", package], check=True, capture_output=True, text=True).stdout
    author = next((line.split(": ", 1)[1] for line in summary.splitlines() if line.startswith("Author: ")), None)
    print("summary Author: %s" % author)
    for what, name in (("Manufacturer", properties.get("Manufacturer")), ("the summary's author", author),
                       ("quadratik.exe's CompanyName", exe_strings.get("CompanyName")),
                       ("the setup's CompanyName", setup_strings.get("CompanyName"))):
        check(name == publisher, "%s is %r, the publisher %r" % (what, name, publisher))

    for guide in guides:
        with open(guide, encoding="utf-8") as f:
            text = f.read()
        missing = [what for what in (properties.get("ProductCode"), properties.get("UpgradeCode"), exe_version)
                   if not what or what not in text]
        check(not missing, "%s does not name %s" % (os.path.basename(guide), ", ".join(map(str, missing))))
        if not missing:
            print("%s names the product code, the upgrade code and the file version" % os.path.basename(guide))

    for failure in failures:
        print("FAIL: " + failure)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
