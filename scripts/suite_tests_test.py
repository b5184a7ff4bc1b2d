#!/usr/bin/env python3
"""Checks of cmake/TvSuiteTests.cmake on a small project of its own: a CTest
test for each GoogleTest suite, typed and parameterised ones among them, one
suite's filter not taking another whose name it begins, a failure or a crash
inside a suite failing its test, and a program not yet built leaving the
other programs' tests to run."""

import os
import re
import shutil
import subprocess
import tempfile
import unittest

CMAKE_DIR = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "cmake")

SUITES_PROGRAM = r"""
#include <gtest/gtest.h>
#include <cstdlib>
TEST(Foo, Passes) {}
TEST(FooBar, Fails) { FAIL() << "FooBar ran"; }
TEST(Crash, AbortsMidSuite) { std::abort(); }
TEST(Crash, ComesAfter) {}
template <typename T> class Typed : public ::testing::Test {};
using TypedTypes = ::testing::Types<int, double>;
TYPED_TEST_SUITE(Typed, TypedTypes);
TYPED_TEST(Typed, Passes) {}
class Valued : public ::testing::TestWithParam<int> {};
TEST_P(Valued, Passes) { EXPECT_GE(GetParam(), 0); }
INSTANTIATE_TEST_SUITE_P(Some, Valued, ::testing::Values(1, 2));
"""

OTHER_PROGRAM = "#include <gtest/gtest.h>\nTEST(Other, Passes) {}\n"

PROJECT = f"""
cmake_minimum_required(VERSION 3.20)
project(suites CXX)
enable_testing()
find_package(GTest REQUIRED)
include([==[{CMAKE_DIR}/TvSuiteTests.cmake]==])
foreach(name IN ITEMS suites other)
  add_executable(${{name}} ${{name}}.cpp)
  target_link_libraries(${{name}} GTest::gtest_main)
  tv_add_suite_tests(${{name}} PROPERTIES LABELS unit)
endforeach()
"""


def suite_tests_run(args, cwd):
    return subprocess.run(args, cwd=cwd, capture_output=True, text=True)


class SuiteTests(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.root = tempfile.mkdtemp()
        source = os.path.join(cls.root, "source")
        cls.build = os.path.join(cls.root, "build")
        os.makedirs(source)
        for name, text in (("CMakeLists.txt", PROJECT), ("suites.cpp", SUITES_PROGRAM),
                           ("other.cpp", OTHER_PROGRAM)):
            with open(os.path.join(source, name), "w") as f:
                f.write(text)
        # Ninja, as the tree itself is built (scripts/packages.txt): a new machine has no make.
        configured = suite_tests_run(["cmake", "-S", source, "-B", cls.build, "-G", "Ninja"], cls.root)
        assert configured.returncode == 0, configured.stdout + configured.stderr

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.root)

    def build_target(self, target):
        built = suite_tests_run(["cmake", "--build", self.build, "--target", target], self.root)
        self.assertEqual(built.returncode, 0, built.stdout + built.stderr)

    def listed(self):
        listing = suite_tests_run(["ctest", "-N"], self.build)
        return set(re.findall(r"Test +#\d+: (\S+)", listing.stdout))

    def results(self):
        run = suite_tests_run(["ctest", "-L", "unit"], self.build)
        failed = set(re.findall(r"\d+ - (\S+) \(", run.stdout))
        return failed, run.stdout

    def test_suites_of_one_program_run_while_another_is_not_built(self):
        self.build_target("other")
        self.assertEqual(self.listed(), {"other.Other", "suites_NOT_BUILT"})
        self.build_target("suites")
        self.assertEqual(self.listed(), {"other.Other", "suites.Foo", "suites.FooBar", "suites.Crash",
                                         "suites.Typed/0", "suites.Typed/1", "suites.Some/Valued"})
        failed, output = self.results()
        # Foo's filter leaves FooBar's failing test alone.
        self.assertEqual(failed, {"suites.FooBar", "suites.Crash"}, output)


if __name__ == "__main__":
    unittest.main()
