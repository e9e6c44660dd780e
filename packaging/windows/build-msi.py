#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Builds the Windows Installer package from quadratik.wxs with wixl, so
that the same inputs give the same bytes.

wixl takes a new random ProductCode and PackageCode, the time of the build
and the files' modification times unless told otherwise. Here the
ProductCode follows from the version alone (each version its own, as a
major upgrade needs), the PackageCode from the version and the packed
files' contents; the files are staged with one fixed modification time,
and wixl and msibuild run with the clock set to that time:
SOURCE_DATE_EPOCH when it is set, else 2000-01-01.

What wixl cannot write is added to its tables afterwards with msibuild:
  - the program's file version, read from its version resource, so that
    Windows Installer replaces it by version and not as a data file (which
    also drops its hash, kept only for files without a version);
  - the removal of an installation by the setup, on the component
    SetupTakeOver (quadratik.wxs), installed only when the setup's entry
    names a folder: in the folder of a setup for the current user every
    file this package installs and the setup's uninstaller, then the folder
    when it is empty; the setup's uninstaller in its folder for all users,
    whose files this package replaces; this package's shortcuts in both
    Start menus (the setup's have the same names); and the setup's entry
    under "Apps & features" in HKLM and HKCU;
  - RemoveExistingProducts back after InstallValidate, where wixl puts it
    unless the package has custom actions, so that an upgrade removes the
    older version before it installs.
    build-msi.py --wxs quadratik.wxs --version 1.0.0 --publisher NAME \
                 --upgrade-code GUID --about-url URL --help-url URL \
                 --uninstall-root KEY --setup-uninstall-key KEY --setup-uninstaller uninstall.exe \
                 --exe quadratik.exe --license LICENSE.txt --notices DRITTANBIETER.txt \
                 --icon quadratik.ico --output quadratik-1.0.0-x64.msi
"""

import argparse
import hashlib
import os
import shutil
import struct
import subprocess
import time
import uuid

# Names the codes derived here; never to change, or a new build would no
# longer upgrade the installed one.
NAMESPACE = uuid.UUID("4FAC64EC-EBEF-4AFA-AFD2-8120CE14D130")
DEFAULT_EPOCH = 946684800  # 2000-01-01 00:00:00 UTC

# The version resource: its key, and the signature of the fixed part that
# follows it (VS_FIXEDFILEINFO, winver.h), with the file version after it.
VERSION_KEY = "VS_VERSION_INFO".encode("utf-16-le")
FIXED_INFO_SIGNATURE = struct.pack("<I", 0xFEEF04BD)
# RemoveFile's install mode (msidbRemoveFileInstallModeOnInstall) and
# RemoveRegistry's roots; "-" as a name removes the whole key.
ON_INSTALL = 1
HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE = 1, 2
WHOLE_KEY = "-"
TAKE_OVER_COMPONENT = "SetupTakeOver"
TAKE_OVER_CONDITION = "SETUPMACHINEFOLDER OR SETUPUSERFOLDER"
AFTER_INSTALL_VALIDATE = 1401


def file_version(path):
    """The file version of a program's version resource, as a.b.c.d."""
    with open(path, "rb") as f:
        data = f.read()
    key = data.find(VERSION_KEY)
    fixed = data.find(FIXED_INFO_SIGNATURE, key, key + len(VERSION_KEY) + 8) if key >= 0 else -1
    if fixed < 0:
        raise SystemExit("build-msi.py: %s has no version resource" % path)
    high, low = struct.unpack_from("<II", data, fixed + 8)
    return "%d.%d.%d.%d" % (high >> 16, high & 0xFFFF, low >> 16, low & 0xFFFF)


def table_rows(package, table):
    """The rows of a table as dictionaries, as msiinfo exports them (in the
    package's folder, where it would write a table's binary cells)."""
    lines = subprocess.run(["msiinfo", "export", package, table], check=True, cwd=os.path.dirname(package),
                           capture_output=True, text=True).stdout.splitlines()
    names = lines[0].split("\t")
    return [dict(zip(names, line.split("\t"))) for line in lines[3:]]


def quoted(value):
    return "'%s'" % value if isinstance(value, str) else str(value)


def insert(table, **row):
    return "INSERT INTO `%s` (%s) VALUES (%s)" % (
        table, ", ".join("`%s`" % name for name in row), ", ".join(quoted(v) for v in row.values()))


def table_queries(package, args):
    """The SQL that adds to wixl's tables what it cannot write itself."""
    files = table_rows(package, "File")
    shortcuts = table_rows(package, "Shortcut")
    properties = {row["Property"]: row["Value"] for row in table_rows(package, "Property")}
    queries = ["UPDATE `File` SET `Version` = '%s' WHERE `File` = 'quadratik.exe'" % file_version(args.exe),
               "DELETE FROM `MsiFileHash` WHERE `File_` = 'quadratik.exe'",
               "UPDATE `Component` SET `Condition` = '%s' WHERE `Component` = '%s'"
               % (TAKE_OVER_CONDITION, TAKE_OVER_COMPONENT),
               "UPDATE `Property` SET `Value` = '%s' WHERE `Property` = 'SecureCustomProperties'"
               % ";".join([properties["SecureCustomProperties"], "SETUPMACHINEFOLDER", "SETUPUSERFOLDER"]),
               "UPDATE `InstallExecuteSequence` SET `Sequence` = %d WHERE `Action` = 'RemoveExistingProducts'"
               % AFTER_INSTALL_VALIDATE]

    removals = [(f["FileName"], "SETUPUSERFOLDER") for f in files]
    removals += [(args.setup_uninstaller, folder) for folder in ("SETUPUSERFOLDER", "SETUPMACHINEFOLDER")]
    removals += [(s["Name"], menu) for s in shortcuts for menu in ("SETUPUSERPROGRAMS", "SETUPCOMMONPROGRAMS")]
    # The folder last, once it is empty.
    removals.append((None, "SETUPUSERFOLDER"))
    for number, (name, folder) in enumerate(removals, 1):
        row = dict(FileKey="SetupRemoval%02d" % number, Component_=TAKE_OVER_COMPONENT)
        if name is not None:
            row["FileName"] = name
        queries.append(insert("RemoveFile", **row, DirProperty=folder, InstallMode=ON_INSTALL))

    queries.append("CREATE TABLE `RemoveRegistry` (`RemoveRegistry` CHAR(72) NOT NULL, `Root` SHORT NOT NULL, "
                   "`Key` CHAR(255) NOT NULL LOCALIZABLE, `Name` CHAR(255) LOCALIZABLE, "
                   "`Component_` CHAR(72) NOT NULL PRIMARY KEY `RemoveRegistry`)")
    for name, root in (("SetupEntryForAllUsers", HKEY_LOCAL_MACHINE), ("SetupEntryForTheUser", HKEY_CURRENT_USER)):
        queries.append(insert("RemoveRegistry", RemoveRegistry=name, Root=root, Key=args.setup_uninstall_key,
                              Name=WHOLE_KEY, Component_=TAKE_OVER_COMPONENT))
    queries.append(insert("InstallExecuteSequence", Action="RemoveRegistryValues", Sequence=2600))
    return queries


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    for option in ("wxs", "version", "publisher", "upgrade-code", "about-url", "help-url",
                   "uninstall-root", "setup-uninstall-key", "setup-uninstaller", "exe", "license", "notices", "icon", "output"):
        parser.add_argument("--" + option, required=True)
    args = parser.parse_args()

    output = os.path.abspath(args.output)
    stage = output + ".stage"
    shutil.rmtree(stage, ignore_errors=True)
    os.makedirs(stage)
    # wixl finds its sources only by names relative to where it runs.
    inputs = {"Exe": (args.exe, "quadratik.exe"), "License": (args.license, "LICENSE.txt"),
              "Notices": (args.notices, "DRITTANBIETER.txt"), "Icon": (args.icon, "quadratik.ico")}
    epoch = int(os.environ.get("SOURCE_DATE_EPOCH", DEFAULT_EPOCH))
    contents = hashlib.sha256(args.version.encode())
    for key in sorted(inputs):
        source, name = inputs[key]
        shutil.copyfile(source, os.path.join(stage, name))
        os.utime(os.path.join(stage, name), (epoch, epoch))
        with open(source, "rb") as f:
            contents.update(hashlib.sha256(f.read()).digest())
    product_code = str(uuid.uuid5(NAMESPACE, "Quadratik " + args.version)).upper()
    package_code = str(uuid.uuid5(NAMESPACE, contents.hexdigest())).upper()

    clock = time.strftime("%Y-%m-%d %H:%M:%S", time.gmtime(epoch))
    environment = dict(os.environ, TZ="UTC")
    fixed_clock = ["faketime", "-f", clock]
    defines = ["-D", "Version=" + args.version, "-D", "Publisher=" + args.publisher,
               "-D", "ProductCode=" + product_code, "-D", "UpgradeCode=" + args.upgrade_code,
               "-D", "AboutUrl=" + args.about_url, "-D", "HelpUrl=" + args.help_url,
               "-D", "UninstallRoot=" + args.uninstall_root,
               "-D", "SetupUninstallKey=" + args.setup_uninstall_key]
    for key in sorted(inputs):
        defines += ["-D", "%s=%s" % (key, inputs[key][1])]
    unfinished = os.path.join(stage, "package.msi")
    subprocess.run(fixed_clock + ["wixl", "-a", "x64"] + defines
                   + ["-o", unfinished, os.path.abspath(args.wxs)], cwd=stage, env=environment, check=True)
    queries = [argument for query in table_queries(unfinished, args) for argument in ("-q", query)]
    subprocess.run(fixed_clock + ["msibuild", unfinished] + queries, env=environment, check=True)
    # wixl ignores Package/@Id: the PackageCode is set afterwards.
    subprocess.run(fixed_clock + ["msibuild", unfinished, "-s", "Quadratik " + args.version,
                                  args.publisher, "x64;1031", "{%s}" % package_code],
                   env=environment, check=True)
    os.replace(unfinished, output)
    shutil.rmtree(stage)


if __name__ == "__main__":
    main()
