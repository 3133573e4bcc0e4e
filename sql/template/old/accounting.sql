-- Accounting database as an older copy left it: none of the tables and columns that the
-- start-up checks add, with a few rows so that their fills can be seen.

create table "controls_velmoran" (
    "levels" smallint not null,
    "cy" varchar(2) collate "Arabic_CS_AI" not null
);
insert into "controls_velmoran" ("levels", "cy") values (2, '05');

create table "microsoft_sql" (
    "logid" varchar(10) collate "Arabic_CS_AI" not null,
    "loginfo" varchar(50) collate "Arabic_CS_AI" null
);
-- Passwords in the old encoded form (offset 13, factor 7): 1234 moderator, 1111 and 2222 ordinary.
insert into "microsoft_sql" ("logid", "loginfo") values ('1', '611598');
insert into "microsoft_sql" ("logid", "loginfo") values ('2', '551327');
insert into "microsoft_sql" ("logid", "loginfo") values ('3', '1095717');

create table "sysusr" (
    "sysuser" varchar(10) collate "Arabic_CS_AI" not null,
    "sysname" varchar(150) collate "Arabic_CS_AI" null
);
insert into "sysusr" ("sysuser", "sysname") values ('1', 'مدير سيستم');

create table "Kol" (
    "K#" int not null,
    "KName" varchar(150) collate "Arabic_CS_AI" null
);
insert into "Kol" ("K#", "KName") values (1111, 'صندوق');
insert into "Kol" ("K#", "KName") values (1113, 'اسناد دريافتني');
insert into "Kol" ("K#", "KName") values (4111, 'فروش');

create table "Moein" (
    "M#" int not null,
    "MName" varchar(150) collate "Arabic_CS_AI" null,
    "K#" int not null,
    "Have" varchar(10) collate "Arabic_CS_AI" null
);
insert into "Moein" ("M#", "MName", "K#", "Have") values (1, 'صندوق مركزي', 1111, 'دارد');
insert into "Moein" ("M#", "MName", "K#", "Have") values (1, 'اسناد دريافتني تجاري', 1113, 'ندارد');
insert into "Moein" ("M#", "MName", "K#", "Have") values (1, 'فروش كالا', 4111, 'ندارد');

create table "Tafsil" (
    "T#" int not null,
    "TName" varchar(150) collate "Arabic_CS_AI" null,
    "Have" varchar(10) collate "Arabic_CS_AI" null,
    "tl" int not null
);
insert into "Tafsil" ("T#", "TName", "Have", "tl") values (0, ' ', ' ', 1);
insert into "Tafsil" ("T#", "TName", "Have", "tl") values (1, 'تنخواه فروشگاه', 'ندارد', 1);
insert into "Tafsil" ("T#", "TName", "Have", "tl") values (2, 'تنخواه انبار', 'ندارد', 1);

create table "tgr2" (
    "id" int not null,
    "T#" int not null,
    "tl" int not null
);

create table "hs" (
    "s#" int null,
    "sdate" varchar(8) collate "Arabic_CS_AI" null,
    "skind" int null,
    "sstatus" varchar(50) collate "Arabic_CS_AI" null,
    "satach" int null,
    "sdes" varchar(500) collate "Arabic_CS_AI" null,
    "syear" varchar(2) collate "Arabic_CS_AI" null,
    "ufix" varchar(3) collate "Arabic_CS_AI" null,
    "tem" varchar(3) collate "Arabic_CS_AI" null,
    "fix" varchar(3) collate "Arabic_CS_AI" null
);
insert into "hs" ("s#", "sdate", "skind", "sstatus", "satach", "sdes", "syear", "ufix", "tem", "fix")
    values (1, '05/01/05', 0, '', 0, 'فروش نقدي', '05', '', 'بلي', '');
insert into "hs" ("s#", "sdate", "skind", "sstatus", "satach", "sdes", "syear", "ufix", "tem", "fix")
    values (2, '05/01/20', 0, '', 0, 'دريافت چك', '05', 'بلي', '', '');
insert into "hs" ("s#", "sdate", "skind", "sstatus", "satach", "sdes", "syear", "ufix", "tem", "fix")
    values (7, '04/12/28', 0, '', 0, 'سند سال قبل', '04', '', '', 'بلي');

create table "bs" (
    "s#" int null,
    "k#" int null,
    "m#" int null,
    "t#1" int null,
    "t#2" int null,
    "t#3" int null,
    "t#4" int null,
    "t#5" int null,
    "t#6" int null,
    "t#7" int null,
    "t#8" int null,
    "des" varchar(150) collate "Arabic_CS_AI" null,
    "bed" bigint null,
    "bes" bigint null,
    "syear" varchar(2) collate "Arabic_CS_AI" null,
    "edate" varchar(8) collate "Arabic_CS_AI" null,
    "rno" int null
);
insert into "bs" ("s#", "k#", "m#", "t#1", "t#2", "t#3", "t#4", "t#5", "t#6", "t#7", "t#8", "des", "bed", "bes", "syear", "edate", "rno")
    values (1, 1111, 1, 1, 0, 0, 0, 0, 0, 0, 0, 'فروش نقدي', 5000000, 0, '05', '  /  /  ', 1);
insert into "bs" ("s#", "k#", "m#", "t#1", "t#2", "t#3", "t#4", "t#5", "t#6", "t#7", "t#8", "des", "bed", "bes", "syear", "edate", "rno")
    values (1, 4111, 1, 0, 0, 0, 0, 0, 0, 0, 0, 'فروش نقدي', 0, 5000000, '05', '  /  /  ', 2);
insert into "bs" ("s#", "k#", "m#", "t#1", "t#2", "t#3", "t#4", "t#5", "t#6", "t#7", "t#8", "des", "bed", "bes", "syear", "edate", "rno")
    values (2, 1113, 1, 0, 0, 0, 0, 0, 0, 0, 0, 'چك مشتري', 2500000, 0, '05', '05/03/15', 1);
insert into "bs" ("s#", "k#", "m#", "t#1", "t#2", "t#3", "t#4", "t#5", "t#6", "t#7", "t#8", "des", "bed", "bes", "syear", "edate", "rno")
    values (2, 4111, 1, 0, 0, 0, 0, 0, 0, 0, 0, 'فروش نسيه', 0, 2000000, '05', '  /  /  ', 2);
insert into "bs" ("s#", "k#", "m#", "t#1", "t#2", "t#3", "t#4", "t#5", "t#6", "t#7", "t#8", "des", "bed", "bes", "syear", "edate", "rno")
    values (7, 1111, 1, 2, 0, 0, 0, 0, 0, 0, 0, 'سند سال قبل', 100000, 100000, '04', '  /  /  ', 1);

create table "kala" (
    "k#" bigint null,
    "kname" varchar(300) collate "Arabic_CS_AI" null,
    "vahed" varchar(50) collate "Arabic_CS_AI" null,
    "des" varchar(500) collate "Arabic_CS_AI" null,
    "t#" int null
);

create table "cust" (
    "kh#" bigint null,
    "khname" varchar(500) collate "Arabic_CS_AI" null,
    "tel" varchar(30) collate "Arabic_CS_AI" null,
    "fax" varchar(20) collate "Arabic_CS_AI" null,
    "addr" varchar(500) collate "Arabic_CS_AI" null,
    "des" varchar(500) collate "Arabic_CS_AI" null,
    "t#" int null,
    "ecode" varchar(25) collate "Arabic_CS_AI" null
);

create table "hf" (
    "f#" int null,
    "s#" int null,
    "syear" int null,
    "fdate" varchar(8) collate "Arabic_CS_AI" null,
    "kh#" int null,
    "total" bigint null,
    "dis" bigint null,
    "pish" bigint null,
    "pay" bigint null,
    "horuf" varchar(500) collate "Arabic_CS_AI" null,
    "ecode" varchar(25) collate "Arabic_CS_AI" null
);

create table "bf" (
    "f#" bigint null,
    "s#" int null,
    "syear" varchar(2) collate "Arabic_CS_AI" null,
    "r#" int null,
    "kala#" bigint null,
    "kname" varchar(300) collate "Arabic_CS_AI" null,
    "kcount" bigint null,
    "vahed" varchar(50) collate "Arabic_CS_AI" null,
    "fi" bigint null,
    "jam" bigint null
);

create table "t1" (
    "t#" int null,
    "tname" varchar(150) collate "Arabic_CS_AI" null,
    "have" varchar(10) collate "Arabic_CS_AI" null
);
insert into "t1" ("t#", "tname", "have") values (0, '', '');

create table "t2" (
    "t#" int null,
    "tname" varchar(150) collate "Arabic_CS_AI" null,
    "have" varchar(10) collate "Arabic_CS_AI" null
);
insert into "t2" ("t#", "tname", "have") values (0, '', '');

create table "tempvusk" (
    "priority" int null,
    "K#" int null,
    "M#" int null,
    "J#" int null,
    "T#" int null,
    "BDS" bigint null,
    "BSS" bigint null,
    "Scode" int null,
    "Sdate" varchar(8) collate "Arabic_CS_AI" null,
    "sdesc1" varchar(500) collate "Arabic_CS_AI" null,
    "sdesc2" varchar(150) collate "Arabic_CS_AI" null,
    "cname1" varchar(150) collate "Arabic_CS_AI" null,
    "cname2" varchar(150) collate "Arabic_CS_AI" null,
    "cname3" varchar(150) collate "Arabic_CS_AI" null,
    "cname4" varchar(150) collate "Arabic_CS_AI" null,
    "szam" int null,
    "kname" varchar(3) collate "Arabic_CS_AI" null
);

create table "tempvusk1" (
    "priority" int null,
    "K#" int null,
    "Cname" varchar(150) collate "Arabic_CS_AI" null,
    "BDS" bigint null,
    "BSS" bigint null
);
