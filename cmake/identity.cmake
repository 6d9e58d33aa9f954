# SPDX-License-Identifier: GPL-3.0-or-later
# Who makes the delivered program, said in one place: the maintainer named in
# the Debian package and its changelog, the publisher Windows shows for the
# installed program, the reverse-DNS id under which the desktop entry and
# the AppStream metainfo are installed (also the icon's name and the
# window's class), and the code by which Windows Installer knows every
# version of the MSI package as one product. The project owns no domain: the
# id is derived, as AppStream asks of a project without one, from where its
# source is published, io.github.<owner>.<project> for
# github.com/parallel-lab/parallel-lab (hyphens become underscores). The
# maintainer's mail uses example.org, the domain reserved for that case.
# Whoever publishes the package elsewhere sets their own, e.g.
#   -DLAB_PACKAGE_MAINTAINER="Name <mail@host>" -DLAB_APP_ID=org.host.parallel_lab
include_guard(GLOBAL)
set(LAB_PACKAGE_MAINTAINER "The parallel-lab authors <parallel-lab@example.org>"
  CACHE STRING "Maintainer of the Debian package and its changelog: Name <mail>")
# The publisher in Windows' "Programs and Features" and the MSI's author:
# the maintainer's name, without the mail, unless set.
string(REGEX REPLACE " *<[^>]*> *$" "" lab_maintainer_name "${LAB_PACKAGE_MAINTAINER}")
set(LAB_PUBLISHER "${lab_maintainer_name}"
  CACHE STRING "Publisher of the Windows program, shown in Programs and Features")
# The MSI's UpgradeCode: the same for every version, so that a newer package
# replaces an older one. Whoever publishes another program from this tree
# sets their own; once published, it never changes.
set(LAB_MSI_UPGRADE_CODE 29A5AC77-6264-48EB-9928-6EF881656F1C
  CACHE STRING "UpgradeCode of the MSI package, one GUID for every version")
set(LAB_APP_ID io.github.parallel_lab.parallel_lab
  CACHE STRING "Reverse-DNS id of the desktop entry, the AppStream metainfo, the icon and the window's class")
# A build folder configured before the id was chosen holds the old
# placeholder in its cache: it takes the id too.
if(LAB_APP_ID STREQUAL "org.example.parallel_lab")
  set_property(CACHE LAB_APP_ID PROPERTY VALUE io.github.parallel_lab.parallel_lab)
endif()
# Where docs/screens/ is published (an https:// folder URL ending in /), for
# the metainfo's screenshots; empty leaves the screenshots out.
set(LAB_SCREENSHOTS_URL ""
  CACHE STRING "https:// URL of the published docs/screens/ folder, ending in /")
