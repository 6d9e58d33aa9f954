#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the two learning platform packages beside the page: each zip holds
its manifest and the page, byte for byte the page beside it, and nothing
else; the manifest is well-formed XML in its standard's namespaces, names
the standard and its version, gives the lab's title, has one organization
with one item that points at one SCO, and every file it names is in the
zip and every file in the zip is named (the manifest itself aside). The
version in a package's name is the manifest's.

Usage: scorm_packages_test.py BUILD_DIR
"""
import pathlib
import re
import sys
import xml.etree.ElementTree as ET
import zipfile

TITLE = 'Параллельное соединение проводников'
STANDARDS = {
    'scorm12': {
        'cp': 'http://www.imsproject.org/xsd/imscp_rootv1p1p2',
        'adlcp': 'http://www.adlnet.org/xsd/adlcp_rootv1p2',
        'schemaversion': '1.2',
        'sco_attribute': 'scormtype',
    },
    'scorm2004': {
        'cp': 'http://www.imsglobal.org/xsd/imscp_v1p1',
        'adlcp': 'http://www.adlnet.org/xsd/adlcp_v1p3',
        'schemaversion': '2004 4th Edition',
        'sco_attribute': 'scormType',
    },
}

failures = []


def check(ok, what):
    print(('ok   ' if ok else 'FAIL ') + what)
    if not ok:
        failures.append(what)
    return ok


def check_package(path, standard, page):
    s = STANDARDS[standard]
    name = path.name
    version = re.match(r'parallel_lab-(.+)-' + standard + r'\.zip$', name).group(1)
    with zipfile.ZipFile(path) as z:
        members = sorted(z.namelist())
        check(members == ['imsmanifest.xml', 'parallel_lab.html'],
              f'{name}: holds the manifest and the page alone ({members})')
        check(z.read('parallel_lab.html') == page,
              f'{name}: the page is the page beside it, byte for byte')
        try:
            root = ET.fromstring(z.read('imsmanifest.xml'))
        except ET.ParseError as e:
            check(False, f'{name}: the manifest is well-formed XML ({e})')
            return
    cp = '{' + s['cp'] + '}'
    adlcp = '{' + s['adlcp'] + '}'
    check(root.tag == cp + 'manifest', f'{name}: the manifest is in {s["cp"]}')
    check(root.get('version') == version and root.get('identifier'),
          f'{name}: the manifest has an identifier and version {version}')
    check(root.findtext(f'{cp}metadata/{cp}schema') == 'ADL SCORM' and
          root.findtext(f'{cp}metadata/{cp}schemaversion') == s['schemaversion'],
          f'{name}: names the schema ADL SCORM, version {s["schemaversion"]}')

    organizations = root.find(cp + 'organizations')
    orgs = organizations.findall(cp + 'organization')
    check(len(orgs) == 1 and organizations.get('default') == orgs[0].get('identifier'),
          f'{name}: one organization, the default')
    items = orgs[0].findall(cp + 'item')
    check(orgs[0].findtext(cp + 'title') == TITLE and len(items) == 1 and
          items[0].findtext(cp + 'title') == TITLE,
          f'{name}: the organization and its one item are titled «{TITLE}»')

    resources = root.findall(f'{cp}resources/{cp}resource')
    check(len(resources) == 1 and resources[0].get('identifier') == items[0].get('identifierref'),
          f'{name}: the item points at the one resource')
    resource = resources[0]
    check(resource.get(adlcp + s['sco_attribute']) == 'sco' and
          resource.get('type') == 'webcontent' and resource.get('href') == 'parallel_lab.html',
          f'{name}: the resource is a SCO, the page')
    named = sorted({f.get('href') for f in resource.findall(cp + 'file')} | {resource.get('href')})
    check(named == [m for m in members if m != 'imsmanifest.xml'],
          f'{name}: every file named is in the zip and every file in it is named ({named})')


def main():
    build = pathlib.Path(sys.argv[1])
    page = (build / 'parallel_lab.html').read_bytes()
    for standard in STANDARDS:
        found = sorted(build.glob(f'parallel_lab-*-{standard}.zip'))
        if check(len(found) == 1, f'one {standard} package in {build}'):
            check_package(found[0], standard, page)
    if failures:
        print(f'scorm_packages: {len(failures)} checks failed')
        return 1
    print('scorm_packages: every check held')
    return 0


if __name__ == '__main__':
    sys.exit(main())
