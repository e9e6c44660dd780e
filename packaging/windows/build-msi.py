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
    build-msi.py --wxs quadratik.wxs --version 1.0.0 --publisher NAME \
                 --exe quadratik.exe --license LICENSE.txt --notices DRITTANBIETER.txt \
                 --icon quadratik.ico --output quadratik-1.0.0-x64.msi
"""

import argparse
import hashlib
import os
import shutil
import subprocess
import time
import uuid

# Names the codes derived here; never to change, or a new build would no
# longer upgrade the installed one.
NAMESPACE = uuid.UUID("4FAC64EC-EBEF-4AFA-AFD2-8120CE14D130")
DEFAULT_EPOCH = 946684800  # 2000-01-01 00:00:00 UTC


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    for option in ("wxs", "version", "publisher", "exe", "license", "notices", "icon", "output"):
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
               "-D", "ProductCode=" + product_code]
    for key in sorted(inputs):
        defines += ["-D", "%s=%s" % (key, inputs[key][1])]
    unfinished = os.path.join(stage, "package.msi")
    subprocess.run(fixed_clock + ["wixl", "-a", "x64"] + defines
                   + ["-o", unfinished, os.path.abspath(args.wxs)], cwd=stage, env=environment, check=True)
    # wixl ignores Package/@Id: the PackageCode is set afterwards.
    subprocess.run(fixed_clock + ["msibuild", unfinished, "-s", "Quadratik " + args.version,
                                  args.publisher, "x64;1031", "{%s}" % package_code],
                   env=environment, check=True)
    os.replace(unfinished, output)
    shutil.rmtree(stage)


if __name__ == "__main__":
    main()
