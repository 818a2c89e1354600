#pragma once
// Runs a program of the build (or any other) as a child process, for tests of the program itself.
#include <string>
#include <vector>

// Runs args[0] (a path, or a name looked up on PATH) with the arguments to its end, in `cwd`
// (empty: this process's folder), with its output and errors written to `outFile` (empty: this
// process's). Answers its exit status, or -1 when it could not be started or did not exit.
int runProgram(const std::vector<std::string>& args, const std::string& cwd = "", const std::string& outFile = "");

// The whole content of a file (a program's output, a file it wrote); empty when it cannot be read.
std::string readWholeFile(const std::string& path);
