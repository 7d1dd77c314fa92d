// The printer-output module's entry points. Each job is held under a handle
// of its own; the entries check the handle, the call order and the records,
// and answer a result code. No exception leaves the module.
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <new>

#include "modules/printer_output/failure_hook.h"
#include "modules/printer_output/output_job.h"
#include "modules/printer_output/record_checks.h"
#include "modules/printer_output/records_text.h"
#include "printer_output_api/printer_output_records.h"

#define MODULE_ENTRY extern "C" __attribute__((visibility("default"))) int WINAPI

namespace printer_output {
namespace {

struct ModuleState {
  std::mutex mutex;
  FailureHook hook = FailureHook::FromEnvironment();
  std::map<Module_Job_Handle, std::unique_ptr<OutputJob>> jobs;
  Module_Job_Handle last_handle = 0;
};

// Made when the module is loaded, so the hook counts calls from the load on.
ModuleState state;

int Refuse(const char* entry, int code, const std::string& reason) {
  std::fprintf(stderr, "Q_VLTA18.DLL: %s: %s\n", entry, reason.c_str());
  return code;
}

// Runs `body` under the module's lock, after the test hook, with every
// exception turned into a result code.
template <typename Body>
int Entry(const char* name, Body body) {
  std::lock_guard<std::mutex> lock(state.mutex);
  int code = 0;
  if (state.hook.fails(name, code)) return code;
  try {
    return body();
  } catch (const std::bad_alloc&) {
    return Refuse(name, kModuleResultMemoryWrite, "out of memory");
  } catch (...) {
    return Refuse(name, kModuleResultUnknownCause, "unexpected failure");
  }
}

OutputJob* FindJob(Module_Job_Handle handle) {
  const auto found = state.jobs.find(handle);
  return found != state.jobs.end() ? found->second.get() : nullptr;
}

// The code for a job that cannot write: an unknown handle, or an output that
// refused bytes before. kModuleResultOk when the job can go on.
int Unusable(const OutputJob* job) {
  if (job == nullptr) return kModuleResultBadHandle;
  return job->output_refused() ? kModuleResultSpooler : kModuleResultOk;
}

Module_Job_Handle NewHandle() {
  do {
    ++state.last_handle;
  } while (state.last_handle == 0 || state.jobs.count(state.last_handle) != 0);
  return state.last_handle;
}

// Ends a page left open, so that the stream stays whole.
int EndOpenPage(OutputJob& job) {
  return job.page_open() ? job.end_page() : kModuleResultOk;
}

}  // namespace
}  // namespace printer_output

using namespace printer_output;

MODULE_ENTRY InitJob(Module_Job_Handle* handle, const Job_Record* job,
                     const Module_Record* modules) {
  return Entry("InitJob", [&] {
    if (handle == nullptr) return Refuse("InitJob", kModuleResultMemoryWrite, "no handle address");
    if (job == nullptr || modules == nullptr) {
      return Refuse("InitJob", kModuleResultCallOrder, "a record is null");
    }
    AppendRecordsText(JobRecordsText(*job, *modules));
    std::string reason = CheckJobRecord(*job);
    if (reason.empty()) reason = CheckModuleRecord(*modules, *job);
    if (!reason.empty()) return Refuse("InitJob", kModuleResultCallOrder, reason);

    const Module_Job_Handle new_handle = NewHandle();
    auto output_job = std::make_unique<OutputJob>(new_handle, *job, modules->output);
    reason = output_job->load_companions(*modules);
    if (!reason.empty()) return Refuse("InitJob", kModuleResultUnknownCause, reason);
    if (const int result = output_job->open(); result != kModuleResultOk) return result;
    state.jobs.emplace(new_handle, std::move(output_job));
    *handle = new_handle;
    return kModuleResultOk;
  });
}

MODULE_ENTRY InitPage(Module_Job_Handle handle, const Page_Record* page) {
  return Entry("InitPage", [&] {
    OutputJob* job = FindJob(handle);
    if (const int result = Unusable(job); result != kModuleResultOk) return result;
    if (job->page_open()) return Refuse("InitPage", kModuleResultCallOrder, "a page is open");
    if (page == nullptr) return Refuse("InitPage", kModuleResultCallOrder, "the record is null");
    AppendRecordsText(PageRecordText(*page));
    if (const std::string reason = CheckPageRecord(*page); !reason.empty()) {
      return Refuse("InitPage", kModuleResultCallOrder, reason);
    }
    return job->begin_page();
  });
}

MODULE_ENTRY BandOut(Module_Job_Handle handle, const Band_Size_Record* size,
                     const Band_Data_Record* data, std::int32_t zero, const Band_Rect_Record* rect,
                     const Band_Reserved_Record* reserved) {
  return Entry("BandOut", [&] {
    OutputJob* job = FindJob(handle);
    if (const int result = Unusable(job); result != kModuleResultOk) return result;
    if (!job->page_open()) return Refuse("BandOut", kModuleResultCallOrder, "no page is open");
    if (const std::string reason = CheckBand(size, data, zero, rect, reserved, job->next_row());
        !reason.empty()) {
      return Refuse("BandOut", kModuleResultCallOrder, reason);
    }
    return job->write_band(data->pixels, size->width, size->rows);
  });
}

MODULE_ENTRY TerminatePage(Module_Job_Handle handle) {
  return Entry("TerminatePage", [&] {
    OutputJob* job = FindJob(handle);
    if (const int result = Unusable(job); result != kModuleResultOk) return result;
    if (!job->page_open())
      return Refuse("TerminatePage", kModuleResultCallOrder, "no page is open");
    return job->end_page();
  });
}

MODULE_ENTRY TerminatePageEx(Module_Job_Handle handle, std::int32_t options) {
  return Entry("TerminatePageEx", [&] {
    OutputJob* job = FindJob(handle);
    if (const int result = Unusable(job); result != kModuleResultOk) return result;
    if (options != 0) return Refuse("TerminatePageEx", kModuleResultCallOrder, "unknown options");
    if (!job->page_open()) {
      return Refuse("TerminatePageEx", kModuleResultCallOrder, "no page is open");
    }
    return job->end_page();
  });
}

MODULE_ENTRY ResetJob(Module_Job_Handle handle) {
  return Entry("ResetJob", [&] {
    OutputJob* job = FindJob(handle);
    if (const int result = Unusable(job); result != kModuleResultOk) return result;
    return EndOpenPage(*job);
  });
}

// A job destroyed with its page open still ends the page, and says that the
// call came out of order. A job whose output refused bytes just ends.
MODULE_ENTRY DestroyJob(Module_Job_Handle handle) {
  return Entry("DestroyJob", [&] {
    const auto found = state.jobs.find(handle);
    if (found == state.jobs.end()) return kModuleResultBadHandle;
    if (found->second->output_refused()) {
      state.jobs.erase(found);
      return kModuleResultSpooler;
    }
    const bool page_open = found->second->page_open();
    const int result = EndOpenPage(*found->second);
    state.jobs.erase(found);
    if (page_open) return Refuse("DestroyJob", kModuleResultCallOrder, "a page is open");
    return result;
  });
}
