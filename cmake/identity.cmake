# SPDX-License-Identifier: GPL-3.0-or-later
# Who makes the delivered program, said in one place: the maintainer named in
# the Debian package and its changelog, and the reverse-DNS id under which
# the desktop entry and the AppStream metainfo are installed. The project
# owns no domain, so both use example.org, the domain reserved for that
# case; whoever publishes the package sets their own, e.g.
#   -DLAB_PACKAGE_MAINTAINER="Name <mail@host>" -DLAB_APP_ID=org.host.parallel_lab
include_guard(GLOBAL)
set(LAB_PACKAGE_MAINTAINER "The parallel-lab authors <parallel-lab@example.org>"
  CACHE STRING "Maintainer of the Debian package and its changelog: Name <mail>")
set(LAB_APP_ID org.example.parallel_lab
  CACHE STRING "Reverse-DNS id of the desktop entry and the AppStream metainfo")
# Where docs/screens/ is published (an https:// folder URL ending in /), for
# the metainfo's screenshots; empty leaves the screenshots out.
set(LAB_SCREENSHOTS_URL ""
  CACHE STRING "https:// URL of the published docs/screens/ folder, ending in /")
