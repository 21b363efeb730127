-- Extensions and schemas; every object after this is created by (and owned by) zorve.
CREATE EXTENSION IF NOT EXISTS orafce;

CREATE SCHEMA IF NOT EXISTS zorve AUTHORIZATION zorve;
CREATE SCHEMA IF NOT EXISTS zorve_pec AUTHORIZATION zorve;
CREATE SCHEMA IF NOT EXISTS zorve_fin AUTHORIZATION zorve;
CREATE SCHEMA IF NOT EXISTS zorve_fis AUTHORIZATION zorve;
CREATE SCHEMA IF NOT EXISTS zorve_ven AUTHORIZATION zorve;
CREATE SCHEMA IF NOT EXISTS zorve_mat AUTHORIZATION zorve;
CREATE SCHEMA IF NOT EXISTS zorve_ger AUTHORIZATION zorve;
CREATE SCHEMA IF NOT EXISTS zorve_rh AUTHORIZATION zorve;
CREATE SCHEMA IF NOT EXISTS zorve_pcp AUTHORIZATION zorve;
CREATE SCHEMA IF NOT EXISTS zorve_nfe AUTHORIZATION zorve;
CREATE SCHEMA IF NOT EXISTS zorve_acad AUTHORIZATION zorve;
-- Fleet: the trucks and trailers that bring the cattle in.
CREATE SCHEMA IF NOT EXISTS zorve_fro AUTHORIZATION zorve;
-- Written by the outside system that takes the exported slaughter schedules.
CREATE SCHEMA IF NOT EXISTS inac AUTHORIZATION zorve;

SET ROLE zorve;
SET search_path = "$user", public, oracle;
