// The pageview program run as a person without a display runs it: actions on standard input, what
// it shows on standard output. The tests ask for the console front end, so a display where they
// run does not open windows.
#include "ViewerFixture.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace pageview_test {
namespace {

struct Outcome {
    int exitCode;
    std::string output;
};

class Program : public ViewerTest {
protected:
    // Runs the program through the shell with the script as its standard input. Error output is
    // merged into the result, so an exact comparison also notices stray messages. The arguments go
    // in unquoted: a test quotes them itself and may use shell expansions.
    Outcome Pageview(const std::string& arguments, const std::string& script) const {
        const std::string scriptFile = Page("script.txt", script).substr(7);
        const std::string command = std::string(PAGEVIEW_PROGRAM) + " --console " + arguments + " < " + scriptFile + " 2>&1";
        FILE* pipe = ::popen(command.c_str(), "r");
        std::string output;
        // The output is read to its end before pclose, so the program cannot block on a full pipe.
        char buffer[512];
        while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
        const int status = ::pclose(pipe);
        // pclose returns a wait status, not an exit code. An ending that is no normal exit becomes
        // -1, which no test expects.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
    }
};

TEST_F(Program, shows_the_report_finds_text_and_ends_when_its_window_is_closed) {
    const std::string url = ReportPage();
    // The page holds "beta" once, so the first click on btnFind finds it and the second reaches
    // the end of the document.
    const Outcome run = Pageview("--caption 'Container report' " + url,
                             "menu Edit/Find (on this page)...\n"
                             "type txtSearchData beta\n"
                             "click btnFind\n"
                             "click btnFind\n"
                             "menu Help/Contents\n"
                             "menu File/Close\n");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output, "[window] \"Container report\" " + url + "\n" +
                              "[dialog] Find\n"
                              "[dialog] Find\n"
                              "[message] Calvenne Quorvane: End of document reached\n"
                              "[window] \"Container report\" " + url + "\n" +
                              "[help] " + std::string(PAGEVIEW_FOLDER) + "/deskhelp.chm>main topic how_to_use_this_help.htm\n" +
                              "[window] \"Container report\" " + url + "\n");
}

TEST_F(Program, ends_when_its_input_ends_as_the_person_has_gone) {
    const Outcome run = Pageview(ReportPage(), "");
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

TEST_F(Program, takes_a_file_path_as_the_address_of_that_file) {
    const std::string url = ReportPage();
    // Passes the bare path, yet expects the full file: address in the output. The caption is empty
    // because none was given.
    const Outcome run = Pageview(url.substr(7), "");
    EXPECT_EQ(run.output, "[window] \"\" " + url + "\n");
}

TEST_F(Program, control_characters_of_a_caption_are_printed_as_escapes) {
    const std::string url = ReportPage();
    const Outcome run = Pageview("--caption \"$(printf 'A\\tB\\033[2J\\nC\\\\D\\177')\" " + url, "");
    EXPECT_EQ(run.output, "[window] \"A\\tB\\x1b[2J\\nC\\\\D\\x7f\" " + url + "\n");
}

TEST_F(Program, a_bad_command_line_shows_the_usage_and_fails) {
    const Outcome run = Pageview("--zoom 2 x", "");
    EXPECT_EQ(run.exitCode, 2);
    // Looks only for the usage line, so other text around it does not matter.
    EXPECT_NE(run.output.find("usage: pageview [--console] [--caption TEXT] [--help-file NAME] URL"), std::string::npos);
}

}  // namespace
}  // namespace pageview_test
