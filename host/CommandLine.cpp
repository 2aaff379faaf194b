/*
 * Turns the argument list into a HostOptions in one pass from left to right. Each argument is
 * tried as one of deskhost's own flags, then against the table of path options, then against the
 * table of Qt options, and is refused when none takes it. The helpers share the loop's index by
 * reference and move it onto a value they consume, so the loop's own increment lands on the next
 * option. Checks between options and the defaults wait until the loop is done, when the order of
 * the arguments no longer matters.
 */
#include "host/CommandLine.h"

#include "host/HostPaths.h"

#include "hostframe/SettingsFile.h"

#include "com/Error.h"

#include <array>

namespace deskhost {

namespace {

constexpr std::string_view kUsage =
    "Usage: deskhost [options]\n"
    "Shows the content server's tree and the selected container's items.\n"
    "\n"
    "  --site FILE.json      the site to open (default: the sample site); it is imported into a\n"
    "                        database the first time\n"
    "  --database FILE.db    the database to open or import into (default: the data folder's\n"
    "                        <site name>.db)\n"
    "  --settings FILE.db    the settings store (default: $XDG_CONFIG_HOME/quorvane/deskhost/settings.db)\n"
    "  --headless            no window: run a script of user actions and print what the views show\n"
    "  --script FILE         the script of --headless (default: standard input)\n"
    "  --help                this text\n"
    "  --version             the program's version\n"
    "\n"
    "Qt's own options are taken too in windowed mode: -style NAME, -stylesheet FILE, -platform NAME,\n"
    "-reverse, -qwindowgeometry WxH+X+Y and the others Qt documents (one dash or two, NAME or =NAME).\n"
    "\n"
    "Data folder: $XDG_DATA_HOME/quorvane/deskhost (~/.local/share when unset).\n"
    "Script commands: expand PATH, collapse PATH, click PATH, dblclick PATH, select PATH, refresh,\n"
    "sort COLUMN, rename PATH NEWNAME, move PATH TOPATH, delete PATH, dump tree, dump list,\n"
    "dump events, screenshot FILE.png. PATH is /Channels/News or a node's GUID.\n";

// Throws instead of returning a status, so callers need no branch after it: ValueOf goes straight
// on to read the next argument.
[[noreturn]] void Refuse(const std::string& what) {
    throw com::Error(com::err::InvalidArgument, "deskhost", what + " (deskhost --help lists the options)");
}

using PathOption = std::filesystem::path HostOptions::*;
// Pairs an option with the member it fills through a pointer to member, so a further path option
// needs only a row in the table. --script cannot be a row, because its member is an optional path
// and does not fit PathOption.
struct ValueOption {
    std::string_view name;
    PathOption target;
};
constexpr std::array kValueOptions{
    ValueOption{"--site", &HostOptions::site},
    ValueOption{"--database", &HostOptions::database},
    ValueOption{"--settings", &HostOptions::settings},
};

// Qt reads its standard options from the command line itself; deskhost only lets them through.
struct ToolkitOption {
    std::string_view name;
    // When true, the value may be the next argument, which then has to be skipped as well; when
    // false, a joined "=value" is refused.
    bool takesValue;
};
constexpr std::array kToolkitOptions{
    ToolkitOption{"-style", true},           ToolkitOption{"-stylesheet", true},
    ToolkitOption{"-platform", true},        ToolkitOption{"-platformpluginpath", true},
    ToolkitOption{"-platformtheme", true},   ToolkitOption{"-plugin", true},
    ToolkitOption{"-qwindowgeometry", true}, ToolkitOption{"-qwindowicon", true},
    ToolkitOption{"-qwindowtitle", true},    ToolkitOption{"-session", true},
    ToolkitOption{"-display", true},         ToolkitOption{"-geometry", true},
    ToolkitOption{"-reverse", false},        ToolkitOption{"-widgetcount", false},
    ToolkitOption{"-nograb", false},         ToolkitOption{"-dograb", false},
    ToolkitOption{"-sync", false},
};

// Returns the argument after position i and leaves i on it: for "--site a.json" with i at 0 it
// returns a.json and sets i to 1. A missing or empty value is refused before i moves, so the
// message names the option.
std::string ValueOf(std::span<const std::string> arguments, std::size_t& i) {
    if (i + 1 >= arguments.size() || arguments[i + 1].empty()) Refuse(arguments[i] + " needs a value");
    return arguments[++i];
}

// False leaves i where it was, so the caller can try the next table. The name must match whole:
// "--site=a.json" is not taken here and ends as an unknown argument.
bool TakeValueOption(HostOptions& options, std::span<const std::string> arguments, std::size_t& i) {
    for (const ValueOption& option : kValueOptions) {
        if (arguments[i] != option.name) continue;
        options.*option.target = ValueOf(arguments, i);
        return true;
    }
    return false;
}

// "-style fusion", "-style=fusion", "--style fusion": Qt takes one dash or two.
bool SkipToolkitOption(std::span<const std::string> arguments, std::size_t& i) {
    std::string_view argument = arguments[i];
    // The table holds the names with one dash, so one of two is dropped before comparing.
    if (argument.starts_with("--")) argument.remove_prefix(1);
    const std::size_t equals = argument.find('=');
    // In "-style=fusion" equals is 6 and the name is "-style"; without a '=' equals is npos and
    // substr keeps the whole argument.
    const std::string_view name = argument.substr(0, equals);
    for (const ToolkitOption& option : kToolkitOptions) {
        if (name != option.name) continue;
        const bool joined = equals != std::string_view::npos;
        if (joined && !option.takesValue) Refuse(arguments[i] + ": " + std::string(name) + " takes no value");
        // Both numbers count in the argument after its dash was dropped: "-style=" has size 7 and
        // equals 6, so nothing follows the sign.
        if (joined && equals + 1 == argument.size()) Refuse(arguments[i] + " needs a value");
        // The returned value is dropped; the call is there to move i past it and to refuse a
        // missing one.
        if (!joined && option.takesValue) ValueOf(arguments, i);
        return true;
    }
    return false;
}

// ValueOf refuses empty values, so an empty path here means the option was not given. The site
// comes first because the database's default is derived from it.
void FillDefaults(HostOptions& options) {
    if (options.site.empty()) options.site = DefaultSite();
    if (options.database.empty()) options.database = DatabaseFor(options.site);
    if (options.settings.empty()) options.settings = outside::SettingsFile::DefaultPath();
}

}  // namespace

// A repeated path option overwrites the earlier one. Help and version are only recorded, so the
// other arguments are still checked and a bad one throws even beside --help.
HostOptions ParseCommandLine(std::span<const std::string> arguments) {
    HostOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--help" || argument == "-h") options.help = true;
        else if (argument == "--version" || argument == "-v") options.version = true;
        else if (argument == "--headless") options.headless = true;
        else if (argument == "--script") options.script = ValueOf(arguments, i);
        else if (!TakeValueOption(options, arguments, i) && !SkipToolkitOption(arguments, i)) Refuse("unknown argument '" + argument + "'");
    }
    // Tested after the loop so that --script may stand before --headless.
    if (options.script && !options.headless) Refuse("--script needs --headless");
    FillDefaults(options);
    return options;
}

std::string_view UsageText() { return kUsage; }

std::string VersionText() { return std::string("deskhost ") + DESKHOST_VERSION + "\n"; }

}  // namespace deskhost
