/*
 * Reads the command line into options, runs the packer once and prints its report. Errors go to
 * stderr and decide the exit code, while the summary goes to stdout.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "Packer.h"

int main(int argc, char** argv) {
  moonleaf::pack::Options options;
  CLI::App app("Turns the sources of the content into the files that the game reads.");
  app.add_option("SOURCE", options.source, "The content folder")
      ->required()
      ->check(CLI::ExistingDirectory);
  app.add_option("OUT", options.out, "Where the packed content goes")->required();
  app.add_option("--cdn", options.cdn, "Also write the tree that a download server offers")
      ->type_name("DIR");
  app.add_option("--cache", options.cache, "Where to keep rendered art and sound")
      ->type_name("DIR");
  app.add_option("--key", options.keyText, "The tables' cipher key, four characters");
  app.add_option("--vector", options.vectorText, "The tables' cipher vector, four characters");
  bool isPartial = false;
  app.add_flag("--partial", isPartial,
               "Not the whole game: skip the check that all that the game looks up is there");
  // On a bad argument or --help this macro returns from main, so nothing is packed.
  CLI11_PARSE(app, argc, argv);
  // The flag is the opposite of the option, so a run counts as the whole game by default.
  options.isGame = !isPartial;

  const moonleaf::pack::Report report = moonleaf::pack::Pack(options);
  for (const std::string& error : report.errors) fmt::print(stderr, "error: {}\n", error);
  // The summary can appear alongside errors, since it depends only on the count of written files.
  if (report.written > 0) {
    fmt::print("Packed the content: {} rendered, {} written\n", report.rendered, report.written);
  }
  return report.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
