/*
 * Reads the command line into ServerOptions, starts the development server with them and blocks
 * until server.wait() returns. When --terminal-port is given, a TerminalSimulator runs beside the
 * server on the same database path, host and clock. The exit code is 2 for a bad command line, 1
 * for an exception while the servers are built, started or run, and 0 after a normal end.
 */
#include "dev_server.h"
#include "org_calendar.h"
#include "terminal_simulator.h"

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

namespace {

void printUsage()
{
    std::cerr
        << "usage: corvantile_devserver [--host H] [--port P] [--db FILE] [--seed-demo] [--reset] [--log]\n"
           "       [--terminal-port P]   also answer as the demo attendance terminal on port P\n"
           "       [--now ISO]           start the server's clock at this instant (e.g. 2026-05-13T09:00+03:00)\n";
}

} // namespace

int main(int argc, char *argv[])
{
    devserver::ServerOptions options;
    options.port = 8787;
    options.dbPath = "corvantile-devserver.db";
    int terminalPort = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option that needs a value but stands last, such as a closing "--db", matches no
        // branch below and ends in the usage text with exit code 2.
        const bool hasValue = i + 1 < argc;
        if (arg == "--host" && hasValue)
            options.host = argv[++i];
        else if (arg == "--port" && hasValue) {
            options.port = std::atoi(argv[++i]);
            // atoi gives 0 for text that does not start with a number, so "--port abc" is refused
            // here just like port 0.
            if (options.port < 1 || options.port > 65535) {
                printUsage();
                return 2;
            }
        } else if (arg == "--db" && hasValue)
            options.dbPath = argv[++i];
        else if (arg == "--seed-demo")
            options.seedDemo = true;
        else if (arg == "--reset")
            options.reset = true;
        else if (arg == "--terminal-port" && hasValue) {
            terminalPort = std::atoi(argv[++i]);
            if (terminalPort < 1 || terminalPort > 65535) {
                printUsage();
                return 2;
            }
        } else if (arg == "--now" && hasValue) {
            const auto start = devserver::calendar::parseInstant(argv[++i]);
            if (!start) {
                printUsage();
                return 2;
            }
            options.clock = devserver::ServerClock::runningFrom(*start);
        } else if (arg == "--log")
            options.logRequests = true;
        else {
            printUsage();
            return 2;
        }
    }
    try {
        devserver::DevServer server(options);
        const int port = server.start();
        std::cout << "corvantile_devserver listening on " << options.host << ":" << port << std::endl;
        // Declared outside the if so that it lives until wait() returns, and after server so that
        // it is destroyed first.
        std::unique_ptr<devserver::TerminalSimulator> terminal;
        if (terminalPort != 0) {
            terminal = std::make_unique<devserver::TerminalSimulator>(
                options.dbPath, options.host, terminalPort, server.clock());
            terminal->start();
            std::cout << "demo attendance terminal listening on " << options.host << ":" << terminalPort << std::endl;
        }
        server.wait();
        return 0;
    } catch (const std::exception &error) {
        std::cerr << "corvantile_devserver: " << error.what() << "\n";
        return 1;
    }
}
