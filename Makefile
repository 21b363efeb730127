# The two set-up commands: `make run` and `make test`. Both install what is missing first.
BUILD ?= build
# The module `make run` shows: pcorder, pcparams or pctrace.
MODULE ?= pcorder
# Parallel jobs: one per core, but no more than the available memory holds at about 1.5 GB
# per compiler (at least one). JOBS=n on the command line overrides.
JOBS ?= $(shell awk -v cores="$$(nproc)" '/^MemAvailable:/ { mem = int($$2 / 1572864) } \
          END { jobs = (mem != "" && mem < cores) ? mem : cores; print (jobs < 1 ? 1 : jobs) }' /proc/meminfo)

.PHONY: all deps build run test bench db clean

all: build

deps:
	@scripts/install-deps

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) -G Ninja

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

# The local database with the demo plant, as the demo user.
# Secrets are encrypted with the key in .local/secret.key (made when missing) unless
# ZORVE_SECRET_KEY_FILE names another.
db: build
	@scripts/pg-local start
	@eval "$$(scripts/pg-local env)" && \
	  PGUSER=$$PGLOCAL_SUPERUSER PGPASSWORD=$$PGLOCAL_SUPERUSER_PASSWORD PGDATABASE=postgres \
	  ZORVE_DEMO_USER=$$PGLOCAL_DEMO_USER ZORVE_DEMO_PASSWORD=$$PGLOCAL_DEMO_PASSWORD \
	  ZORVE_SECRET_TOOL=$(BUILD)/bin/zorve-secret scripts/db-build
	@# The demo companies mail through this checkout's mail sink.
	@eval "$$(scripts/pg-local env)" && echo "UPDATE zorve_fis.empresa SET porta = CAST(:'porta' AS numeric) \
	  WHERE codigo_empresa IN (1, 2) AND smtp = '127.0.0.1'" | PGUSER=$$PGLOCAL_SUPERUSER \
	  PGPASSWORD=$$PGLOCAL_SUPERUSER_PASSWORD psql -X -q -v ON_ERROR_STOP=1 -v porta="$$(scripts/mail-sink port)"

# Orders e-mailed from the demo land in .local/mail/. pctrace runs as the slaughter line's
# station ABATE01, the other modules as the finance desk FINANCEIRO01 (which has no reader
# row), serial port names resolved through .local/portas-seriais.ini.
STATION = $(if $(filter pctrace,$(MODULE)),ABATE01,FINANCEIRO01)
run: build db
	@scripts/mail-sink start >/dev/null
	@mkdir -p .local && test -f .local/portas-seriais.ini || cp scripts/portas-seriais.ini .local/portas-seriais.ini
	@eval "$$(scripts/pg-local env)" && ClientName=$(STATION) ZORVE_PORTAS_SERIAIS=.local/portas-seriais.ini \
	  $(BUILD)/bin/suite-host $(MODULE) --company 1

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# Each benchmark starts on a vacuumed database: the rows another one rolled back are gone.
bench: build db
	@eval "$$(scripts/pg-local env)" && for b in $(BUILD)/bin/bench_*; do \
	  PGUSER=$$PGLOCAL_SUPERUSER PGPASSWORD=$$PGLOCAL_SUPERUSER_PASSWORD vacuumdb --quiet --analyze; \
	  echo "== $$b"; $$b; done

clean:
	rm -rf $(BUILD)
