/* A slow disk for bench/save_stall.sh: loaded with LD_PRELOAD, it makes every
 * fsync, fdatasync, syncfs and sync_file_range sleep QV_SLOW_SYNC_MS
 * milliseconds (default 200; 0 for none) before it calls the real one, and
 * counts the calls. At exit it appends one line to QV_SLOW_SYNC_LOG, when
 * set: "syncs N delayed_ms M".
 *   cc -shared -fPIC -O2 -o slow_sync.so bench/slow_sync.c -ldl
 */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdatomic.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

static atomic_long calls;
static atomic_long delayedMs;

static long delayMs(void) {
    static atomic_long cached = -1;
    long ms = atomic_load(&cached);
    if (ms < 0) {
        const char* text = getenv("QV_SLOW_SYNC_MS");
        ms = text != NULL && *text != '\0' ? strtol(text, NULL, 10) : 200;
        if (ms < 0) ms = 0;
        atomic_store(&cached, ms);
    }
    return ms;
}

/* Sleeps the whole delay, even through signals. */
static void delaySync(void) {
    const long ms = delayMs();
    atomic_fetch_add(&calls, 1);
    if (ms == 0) return;
    atomic_fetch_add(&delayedMs, ms);
    struct timespec left = {ms / 1000, (ms % 1000) * 1000000L};
    const int saved = errno;
    while (nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
    errno = saved;
}

static void* real(const char* name) {
    void* f = dlsym(RTLD_NEXT, name);
    if (f == NULL) {
        fprintf(stderr, "slow_sync: no %s to forward to\n", name);
        abort();
    }
    return f;
}

int fsync(int fd) {
    static int (*next)(int);
    if (next == NULL) next = (int (*)(int))real("fsync");
    delaySync();
    return next(fd);
}

int fdatasync(int fd) {
    static int (*next)(int);
    if (next == NULL) next = (int (*)(int))real("fdatasync");
    delaySync();
    return next(fd);
}

int syncfs(int fd) {
    static int (*next)(int);
    if (next == NULL) next = (int (*)(int))real("syncfs");
    delaySync();
    return next(fd);
}

int sync_file_range(int fd, off64_t offset, off64_t nbytes, unsigned int flags) {
    static int (*next)(int, off64_t, off64_t, unsigned int);
    if (next == NULL) next = (int (*)(int, off64_t, off64_t, unsigned int))real("sync_file_range");
    delaySync();
    return next(fd, offset, nbytes, flags);
}

__attribute__((destructor)) static void report(void) {
    const char* file = getenv("QV_SLOW_SYNC_LOG");
    if (file == NULL || *file == '\0') return;
    FILE* out = fopen(file, "a");
    if (out == NULL) return;
    fprintf(out, "syncs %ld delayed_ms %ld\n", atomic_load(&calls), atomic_load(&delayedMs));
    fclose(out);
}
