// A companion of the printer-output module. The module loads the companions
// a job names and checks that each answers its own name, so a renamed or
// misplaced file is found at the start of the job.
extern "C" __attribute__((visibility("default"))) const char* CompanionName() {
  return COMPANION_NAME;
}
