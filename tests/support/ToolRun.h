// Runs a command-line tool of the program (shiorigo-export) as a script
// would, and gives back its exit status and what it wrote to standard
// output and standard error.
#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

struct ToolRun {
    int status = -1;   // the exit status; 128 + N for a run ended by signal N
    std::string out;
    std::string err;
};

// `text` as one shell word.
inline std::string ShellWord(const std::string& text) {
    std::string word = "'";
    for (const char c : text) word += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return word + "'";
}

// Runs `tool` with the shell words `words` in `folder` (made when missing),
// off screen and with a configuration folder of its own there
// (`folder`/config, without a settings file unless the test writes one),
// so that the user's settings never reach what the tool writes.  `before`
// are shell words run first in the tool's own shell: a limit
// ("ulimit -f 0;") or a variable ("TZ=Asia/Tokyo").  Standard error passes
// through `folder`/stderr.txt, which is removed again.
inline ToolRun RunTool(const std::string& tool, const std::filesystem::path& folder, const std::string& words,
                       const std::string& before = "") {
    namespace fs = std::filesystem;
    fs::create_directories(folder);
    // The folder is the tool's runtime folder too, which Qt wants private.
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace);
    const std::string place = ShellWord(folder.string());
    const fs::path errFile = folder / "stderr.txt";
    const std::string command =
        "cd " + place + " && (" + before + " QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=" + place +
        " XDG_CONFIG_HOME=" + ShellWord((folder / "config").string()) + " exec " + tool + " " + words +
        ") 2>" + ShellWord(errFile.string()) + "; echo \"exit=$?\"";
    ToolRun run;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, n);
        pclose(pipe);
    }
    const std::size_t at = run.out.rfind("exit=");
    if (at != std::string::npos) {
        run.status = std::stoi(run.out.substr(at + 5));
        run.out.erase(at);
    }
    {
        std::ifstream err(errFile, std::ios::binary);
        run.err.assign(std::istreambuf_iterator<char>(err), std::istreambuf_iterator<char>());
    }
    fs::remove(errFile);
    return run;
}
