#!/usr/bin/env python3
"""Checks the permissions the setup program leaves on the installed folder.

Reads the icacls commands, either from the setup program's script
(--script packaging/windows/folder_permissions.nsh) or as Wine's icacls
reported them while the setup program ran (--wine-log FILE), applies them to
a model of the folder's access lists (inheritance included, starting from a
folder made under C:\\ by an administrator) and checks what a signed-in user,
the administrators and the system may then do with each kind of file there.
Exits 1, naming each wrong right, when they differ from what they must be.
"""
import argparse
import re
import shlex
import sys
from dataclasses import dataclass, replace

INSTALL_FOLDER = "C:\\Quillfen\\Corvane"
ADMINISTRATORS, SYSTEM, USERS = "S-1-5-32-544", "S-1-5-18", "S-1-5-32-545"
AUTHENTICATED_USERS, EVERYONE, INTERACTIVE = "S-1-5-11", "S-1-1-0", "S-1-5-4"
# Every group a signed-in user who is not an administrator belongs to.
SIGNED_IN_USER = {USERS, AUTHENTICATED_USERS, EVERYONE, INTERACTIVE}
NAMES = {"Users": USERS, "Administrators": ADMINISTRATORS, "SYSTEM": SYSTEM}

READ_RUN = frozenset({"read", "execute"})
# On a folder, "write" is making files and folders in it.
MODIFY = READ_RUN | {"write", "delete"}
FULL = MODIFY | {"delete children", "change permissions", "take ownership"}
RIGHTS = {"F": FULL, "M": MODIFY, "RX": READ_RUN, "R": frozenset({"read"}),
          "W": frozenset({"write"}), "D": frozenset({"delete"})}


@dataclass(frozen=True)
class Entry:
    sid: str
    rights: frozenset
    files: bool = False         # (OI): files below inherit it
    folders: bool = False       # (CI): folders below inherit it
    inherit_only: bool = False  # (IO): for what is below, not for the object itself
    no_propagate: bool = False  # (NP): one level down only


def parse_entry(text):
    match = re.fullmatch(r"\*?([^:]+):((?:\((?:OI|CI|IO|NP)\))*)\(?([A-Z]+)\)?", text)
    if not match or match.group(3) not in RIGHTS:
        raise ValueError(f"cannot read the access entry {text!r}")
    sid = NAMES.get(match.group(1), match.group(1))
    flags = set(re.findall(r"\((\w+)\)", match.group(2)))
    return Entry(sid, RIGHTS[match.group(3)], "OI" in flags, "CI" in flags, "IO" in flags, "NP" in flags)


class Folder:
    """The access lists of a tree of files and folders, by path."""

    def __init__(self):
        # C:\ as Windows sets it up; C:\Quillfen and the installed folder are
        # made below it by the elevated setup program and inherit from it.
        self.explicit = {"c:": [Entry(ADMINISTRATORS, FULL, True, True), Entry(SYSTEM, FULL, True, True),
                                Entry(USERS, READ_RUN, True, True),
                                Entry(AUTHENTICATED_USERS, MODIFY, True, True, inherit_only=True),
                                Entry(AUTHENTICATED_USERS, frozenset({"write"}))]}
        self.protected = {"c:"}

    def entries(self, path, is_folder):
        """Every entry of path, explicit then inherited, as Windows keeps them."""
        key = path.lower()
        own = list(self.explicit.get(key, []))
        if key == "c:" or key in self.protected:
            return own
        parent = key.rsplit("\\", 1)[0]
        return own + [inherited for entry in self.entries(parent, True)
                      if (inherited := self.inherited(entry, is_folder))]

    @staticmethod
    def inherited(entry, is_folder):
        if not is_folder:
            return replace(entry, inherit_only=False) if entry.files else None
        if entry.folders:
            return replace(entry, inherit_only=False, files=entry.files and not entry.no_propagate,
                           folders=not entry.no_propagate)
        if entry.files and not entry.no_propagate:
            return replace(entry, inherit_only=True)
        return None

    def rights(self, path, is_folder, sids):
        granted = set()
        for entry in self.entries(path, is_folder):
            if entry.sid in sids and not entry.inherit_only:
                granted |= entry.rights
        return granted

    def run_icacls(self, arguments):
        path, options = arguments[0].lower(), arguments[1:]
        while options:
            option = options.pop(0).lower()
            if option == "/inheritance:r":
                self.protected.add(path)
            elif option in ("/grant", "/grant:r"):
                while options and not options[0].startswith("/"):
                    entry = parse_entry(options.pop(0))
                    kept = [e for e in self.explicit.get(path, []) if option == "/grant" or e.sid != entry.sid]
                    self.explicit[path] = kept + [entry]
            elif option not in ("/c", "/q"):
                raise ValueError(f"this test does not know the icacls option {option}")


# What each kind of file in the installed folder must allow, by whom.
EXPECTED = [
    # path below the installed folder, is a folder, signed-in user's rights
    ("", True, READ_RUN),
    ("corvane.exe", False, READ_RUN),
    ("platforms", True, READ_RUN),
    ("platforms\\qwindows.dll", False, READ_RUN),
    # Replaced through a new file beside it, which a user may not make here.
    ("corvane.ini", False, READ_RUN),
    ("Project", True, MODIFY),
    ("Project\\North.prj", False, MODIFY),
    ("Project\\Lines", True, MODIFY),
    ("Project\\Lines\\Line 1.txt", False, MODIFY),
]


def problems(folder):
    found = []
    for name, is_folder, user_rights in EXPECTED:
        path = INSTALL_FOLDER + ("\\" + name if name else "")
        for who, sids, expected in (("a signed-in user", SIGNED_IN_USER, user_rights),
                                    ("Administrators", {ADMINISTRATORS}, FULL), ("SYSTEM", {SYSTEM}, FULL)):
            granted = folder.rights(path, is_folder, sids)
            if granted != expected:
                found.append(f"{who} on {path}: {sorted(granted)}, not {sorted(expected)}")
    if INSTALL_FOLDER.lower() not in folder.protected:
        found.append(f"{INSTALL_FOLDER} still inherits the entries of the folder it is in")
    return found


def commands_of_script(text):
    if '"$SYSDIR\\icacls.exe"' not in text:
        raise ValueError("the script does not run icacls by its full path")
    return [[path.replace("$INSTDIR", INSTALL_FOLDER)] + shlex.split(options)
            for path, options in re.findall(r'^\s*!insertmacro Icacls "([^"]*)" "([^"]*)"', text, re.MULTILINE)]


def commands_of_wine_log(text):
    commands = []
    for line in text.splitlines():
        if "fixme:icacls:main stub:" in line:
            arguments = shlex.split(line.split("stub:", 1)[1])
            if arguments[0].lower() != "c:\\windows\\system32\\icacls.exe":
                raise ValueError(f"icacls was run as {arguments[0]}")
            commands.append(arguments[1:])
    return commands


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    source = parser.add_mutually_exclusive_group(required=True)
    source.add_argument("--script", help="the NSIS include that sets the permissions")
    source.add_argument("--wine-log", help="Wine's output while the setup program ran (WINEDEBUG=fixme+icacls)")
    arguments = parser.parse_args()
    with open(arguments.script or arguments.wine_log, encoding="utf-8") as file:
        text = file.read()
    try:
        commands = commands_of_script(text) if arguments.script else commands_of_wine_log(text)
        if not commands:
            raise ValueError("no icacls command found")
        # The model is worth something only if it finds the fault of the folder as made.
        if not problems(Folder()):
            raise ValueError("the model finds nothing wrong with a folder made under C:\\")
        folder = Folder()
        for command in commands:
            folder.run_icacls(command)
    except ValueError as error:
        print(error, file=sys.stderr)
        return 1
    found = problems(folder)
    for problem in found:
        print(problem, file=sys.stderr)
    if not found:
        print(f"{len(commands)} icacls commands leave the installed folder as they must")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
