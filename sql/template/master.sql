-- The server's own catalogue: only the restore flag lives here.
create table "controls" (
    "levels" smallint not null,
    "cy" smallint not null,
    "opendlg" smallint null,
    "dar" int null,
    "par" int null
);
insert into "controls" ("levels", "cy", "opendlg", "dar", "par") values (2, 96, 0, 1112, 2111);
