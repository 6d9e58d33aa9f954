// SPDX-License-Identifier: GPL-3.0-or-later
// How a web test reports: each check prints "ok" or "FAIL" with what it
// looked at, a failed check does not stop the test, and the test's exit
// status is 0 when every check held, 1 otherwise (77 when it was skipped,
// which CTest is told to read as skipped). An exception ends the test as
// a failure with its message. It knows nothing of the page.
export const kSkipped = 77;

export class Checks {
  constructor() {
    this.failures = [];
  }

  // Records one check; `detail` (a string or lines) is printed under a
  // failure.
  expect(ok, what, detail) {
    console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
    if (!ok) {
      const lines = detail === undefined ? [] : [].concat(detail);
      for (const line of lines) console.log(`       ${line}`);
      this.failures.push(what);
    }
    return ok;
  }

  equal(actual, expected, what) {
    const a = JSON.stringify(actual);
    const e = JSON.stringify(expected);
    return this.expect(a === e, what, a === e ? undefined : [`expected: ${e}`, `     got: ${a}`]);
  }

  // No console error, page error or request on the lab so far.
  clean(lab, when) {
    const problems = lab.problems();
    return this.expect(problems.length === 0, `${when}: no console error, page error or request`,
      problems);
  }
}

// Thrown where a test cannot run here (no such browser); runTest reports
// the test skipped.
export class SkipTest extends Error {}

export function skip(reason) {
  console.log(`SKIP ${reason}`);
  process.exit(kSkipped);
}

// Runs the test body with a Checks and a list of things to close after it
// (labs, browsers), then exits with the test's status.
export async function runTest(name, body) {
  const checks = new Checks();
  const toClose = [];
  let status = 0;
  // Stopped from outside (CTest's time limit, Ctrl+C): the browsers are
  // closed and their profiles deleted all the same.
  for (const signal of ['SIGTERM', 'SIGINT', 'SIGHUP']) {
    process.once(signal, async () => {
      console.log(`FAIL ${name} stopped by ${signal}`);
      for (const c of toClose.reverse()) await c.close().catch(() => {});
      process.exit(1);
    });
  }
  try {
    await body(checks, toClose);
  } catch (e) {
    if (e instanceof SkipTest) {
      for (const c of toClose.reverse()) await c.close().catch(() => {});
      skip(e.message);
    }
    console.log(`FAIL ${name} stopped: ${e && e.stack ? e.stack : e}`);
    checks.failures.push('exception');
  } finally {
    for (const c of toClose.reverse()) {
      try {
        await c.close();
      } catch (e) {
        console.log(`note: closing failed: ${e && e.message}`);
      }
    }
  }
  if (checks.failures.length) {
    console.log(`${name}: failed:`);
    for (const f of checks.failures) console.log(`  - ${f}`);
    status = 1;
  } else {
    console.log(`${name}: every check held`);
  }
  process.exit(status);
}
