#!/usr/bin/env python3
# Draws the pictures of the judges table, the bites and the result ribbon
# (assets/pictures/judge/) in the house style of docs/art.md. Run it again only
# to change them; the SVGs are committed.
import colorsys, os
OUT=os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'assets', 'pictures', 'judge')
def dark(hexc):
    r,g,b=[int(hexc[i:i+2],16)/255 for i in (1,3,5)]
    h,l,s=colorsys.rgb_to_hls(r,g,b)
    r,g,b=colorsys.hls_to_rgb(h,l*0.74,s*0.74)
    return '#%02X%02X%02X'%(round(r*255),round(g*255),round(b*255))
def light(hexc,k=0.45):
    r,g,b=[int(hexc[i:i+2],16)/255 for i in (1,3,5)]
    r,g,b=[c+(1-c)*k for c in (r,g,b)]
    return '#%02X%02X%02X'%(round(r*255),round(g*255),round(b*255))
def svg(name,w,h,body,defs=''):
    s='<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'%(w,h,w,h)
    if defs: s+='<defs>'+defs+'</defs>'
    s+=body+'</svg>\n'
    open(os.path.join(OUT,name+'.svg'),'w').write(s)
def grad(id,c,y1,y2):
    return '<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="0" y1="%g" x2="0" y2="%g"><stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>'%(id,y1,y2,light(c,0.35),c)
def st(c,w=5):
    return ' stroke="%s" stroke-width="%g" stroke-linejoin="round" stroke-linecap="round"'%(dark(c),w)

# ---------------- backdrop: a little stage with curtains, spotlights and bunting
defs=grad('wall','#C9A7F2',0,760)+grad('floor','#FFC29E',760,1080)
b='<rect x="0" y="0" width="1920" height="1080" fill="url(#wall)"/>'
for i in range(0,1920,160):
    b+='<rect x="%d" y="0" width="80" height="760" fill="#FFFFFF" opacity="0.12"/>'%i
b+='<rect x="0" y="760" width="1920" height="320" fill="url(#floor)"/>'
b+='<rect x="0" y="752" width="1920" height="20" fill="%s"/>'%dark('#FFC29E')
for i in range(0,1920,240):
    b+='<ellipse cx="%d" cy="900" rx="90" ry="22" fill="#FFFFFF" opacity="0.25"/>'%(i+120)
# spotlights
for cx in (520,960,1400):
    b+='<path d="M%d,0 L%d,760 L%d,760 L%d,0 Z" fill="#FFF4E0" opacity="0.22"/>'%(cx-60,cx-300,cx+300,cx+60)
# curtains
for side in (0,1):
    x0=0 if side==0 else 1920
    sgn=1 if side==0 else -1
    pts='M%d,0 L%d,0 Q%d,380 %d,760 L%d,800 L%d,0 Z'%(x0,x0+sgn*300,x0+sgn*180,x0+sgn*250,x0,x0)
    b+='<path d="%s" fill="#FF7FAF"%s/>'%(pts,st('#FF7FAF',8))
    for k in (80,160,230):
        b+='<path d="M%d,0 Q%d,400 %d,780" fill="none" stroke="%s" stroke-width="6" stroke-linecap="round" opacity="0.6"/>'%(x0+sgn*k,x0+sgn*(k-40),x0+sgn*(k-20),dark('#FF7FAF'))
    b+='<circle cx="%d" cy="430" r="26" fill="#FFD24D"%s/>'%(x0+sgn*200,st('#FFD24D',5))
# top valance
b+='<path d="M0,0 L1920,0 L1920,90 Q1800,150 1680,90 Q1560,150 1440,90 Q1320,150 1200,90 Q1080,150 960,90 Q840,150 720,90 Q600,150 480,90 Q360,150 240,90 Q120,150 0,90 Z" fill="#FF6F9E"%s/>'%st('#FF6F9E',8)
# bunting: two swags strung between the judges' score boards (over x 260-450,
# 865-1055 and 1470-1660), so no board hangs over a flag
cols=['#FFE27A','#8EE3C8','#8FD3FF','#FF9EC4']
for left,right in ((475,840),(1080,1445)):
    n=4
    step=(right-left-20)/n
    for i in range(n):
        x=left+10+i*step+(step-70)/2
        t=(x+35-left)/(right-left)
        y=150+4*t*(1-t)*34
        c=cols[i%4]
        b+='<path d="M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f Z" fill="%s"%s/>'%(x,y,x+70,y,x+35,y+70,c,st(c,4))
    b+='<path d="M%d,150 Q%d,218 %d,150" fill="none" stroke="%s" stroke-width="5" stroke-linecap="round"/>'%(left,(left+right)//2,right,dark('#C9A7F2'))
    for x in (left,right):
        b+='<circle cx="%d" cy="150" r="9" fill="#FFD24D"%s/>'%(x,st('#FFD24D',3))
svg('judge_bg',1920,1080,b,defs)

# ---------------- the judges' table: a long table with a cloth
defs=grad('cloth','#FFF4E0',0,300)
b='<rect x="20" y="40" width="1560" height="60" rx="24" fill="#D9A070"%s/>'%st('#D9A070',6)
b+='<path d="M40,90 L1560,90 L1540,280 Q800,300 60,280 Z" fill="url(#cloth)"%s/>'%st('#FFF4E0',6)
b+='<path d="M40,90 L1560,90 L1560,130 Q1470,170 1380,130 Q1290,170 1200,130 Q1110,170 1020,130 Q930,170 840,130 Q750,170 660,130 Q570,170 480,130 Q390,170 300,130 Q210,170 120,130 Q80,150 40,130 Z" fill="#FF9EC4"%s/>'%st('#FF9EC4',5)
for x in range(160,1500,220):
    b+='<path d="M%d,200 q-18,-20 0,-32 q18,12 0,32 Z" fill="#FFFFFF" opacity="0.8"/>'%x
    b+='<circle cx="%d" cy="190" r="10" fill="#FF9EC4" opacity="0.7"/>'%(x+110)
b+='<ellipse cx="300" cy="60" rx="180" ry="10" fill="#FFFFFF" opacity="0.45"/>'
svg('judge_table',1600,300,b,defs)

# ---------------- a chair back (seen behind each judge)
defs=grad('ch','#BE98F0',0,380)
b='<path d="M40,360 L40,90 Q40,20 150,20 Q260,20 260,90 L260,360 Z" fill="url(#ch)"%s/>'%st('#BE98F0',6)
b+='<path d="M75,340 L75,100 Q75,55 150,55 Q225,55 225,100 L225,340 Z" fill="#FF9EC4"%s/>'%st('#FF9EC4',5)
for (x,y) in ((115,130),(185,130),(150,190),(115,250),(185,250)):
    b+='<circle cx="%d" cy="%d" r="8" fill="%s"/>'%(x,y,dark('#FF9EC4'))
b+='<circle cx="150" cy="22" r="20" fill="#FFD24D"%s/>'%st('#FFD24D',4)
b+='<ellipse cx="100" cy="70" rx="30" ry="14" fill="#FFFFFF" opacity="0.5"/>'
svg('judge_chair',300,380,b,defs)

# ---------------- judge figures: a bust behind the table
SK=[('#FFDCC7','#E3A98C'),('#E8B48F','#B9805C'),('#C68B62','#8F5A37')]
def judge(name,skin,hair,shirt,hat,glasses,bowtie,sad=False):
    s,so=skin
    b=''
    # body
    b+='<path d="M60,520 L60,420 Q60,330 200,330 Q340,330 340,420 L340,520 Z" fill="%s"%s/>'%(shirt,st(shirt,6))
    b+='<path d="M160,335 L200,400 L240,335 Z" fill="#FFFFFF"%s/>'%st('#FFFFFF',4).replace(dark('#FFFFFF'),'#C8B6DA')
    if bowtie:
        b+='<path d="M200,390 L160,370 L160,410 Z M200,390 L240,370 L240,410 Z" fill="#FF7FAF"%s/>'%st('#FF7FAF',4)
        b+='<circle cx="200" cy="390" r="10" fill="#FF6F9E"/>'
    # neck & head
    b+='<rect x="175" y="280" width="50" height="60" rx="16" fill="%s" stroke="%s" stroke-width="4"/>'%(s,so)
    # hair back
    if hair:
        b+='<ellipse cx="200" cy="190" rx="122" ry="118" fill="%s"%s/>'%(hair,st(hair,5))
    b+='<ellipse cx="200" cy="200" rx="100" ry="105" fill="%s" stroke="%s" stroke-width="5"/>'%(s,so)
    # ears
    b+='<ellipse cx="100" cy="210" rx="18" ry="24" fill="%s" stroke="%s" stroke-width="4"/>'%(s,so)
    b+='<ellipse cx="300" cy="210" rx="18" ry="24" fill="%s" stroke="%s" stroke-width="4"/>'%(s,so)
    if hair:
        b+='<path d="M100,180 Q110,90 200,88 Q290,90 300,180 Q260,130 200,140 Q140,130 100,180 Z" fill="%s"%s/>'%(hair,st(hair,5))
    # eyes
    for ex in (162,238):
        b+='<ellipse cx="%d" cy="205" rx="17" ry="20" fill="#4A2A45"/>'%ex
        b+='<circle cx="%d" cy="198" r="6" fill="#FFFFFF"/><circle cx="%d" cy="210" r="3" fill="#FFFFFF"/>'%(ex-5,ex+6)
    if glasses:
        for ex in (162,238):
            b+='<circle cx="%d" cy="205" r="30" fill="#FFFFFF" opacity="0.25" stroke="#8B5A3C" stroke-width="6"/>'%ex
        b+='<path d="M192,205 L208,205" stroke="#8B5A3C" stroke-width="6" stroke-linecap="round"/>'
    # cheeks & mouth
    b+='<ellipse cx="138" cy="245" rx="18" ry="10" fill="#FF9EC4" opacity="0.7"/><ellipse cx="262" cy="245" rx="18" ry="10" fill="#FF9EC4" opacity="0.7"/>'
    if sad:
        b+='<path d="M176,268 Q200,248 224,268" fill="none" stroke="#7A2E52" stroke-width="7" stroke-linecap="round"/>'
        b+='<path d="M140,178 L180,186 M260,178 L220,186" stroke="#5C3A58" stroke-width="6" stroke-linecap="round"/>'
    else:
        b+='<path d="M172,252 Q200,285 228,252 Q200,265 172,252 Z" fill="#7A2E52" stroke="#7A2E52" stroke-width="5" stroke-linejoin="round"/>'
    # hats
    if hat=='chef':
        b+='<path d="M120,110 L120,60 Q90,20 140,10 Q170,-10 200,10 Q230,-10 260,10 Q310,20 280,60 L280,110 Z" fill="#FFFFFF" stroke="#C8B6DA" stroke-width="5" stroke-linejoin="round"/>'
        b+='<rect x="118" y="96" width="164" height="30" rx="10" fill="#FFFFFF" stroke="#C8B6DA" stroke-width="5"/>'
    elif hat=='crown':
        b+='<path d="M130,110 L120,40 L160,75 L200,25 L240,75 L280,40 L270,110 Z" fill="#FFD24D"%s/>'%st('#FFD24D',5)
        b+='<circle cx="200" cy="85" r="12" fill="#FF7FAF"/>'
    elif hat=='bow':
        b+='<path d="M270,110 L220,75 L225,140 Z M270,110 L320,75 L315,140 Z" fill="#FF7FAF"%s/>'%st('#FF7FAF',5)
        b+='<circle cx="270" cy="110" r="14" fill="#FF6F9E"/>'
    elif hat=='beret':
        b+='<ellipse cx="190" cy="95" rx="110" ry="40" fill="#8FD3FF"%s/>'%st('#8FD3FF',5)
        b+='<circle cx="190" cy="55" r="10" fill="#7CCBFF"/>'
    b+='<ellipse cx="165" cy="150" rx="40" ry="20" fill="#FFFFFF" opacity="0.45"/>'
    svg(name,400,520,b)
judge('judge_0a',SK[0],'#8B5A3C','#8FD3FF','chef',False,True)
judge('judgesad_0a',SK[0],'#8B5A3C','#8FD3FF','chef',False,True,True)
judge('judge_0b',SK[2],'#5C3A58','#8EE3C8','chef',True,False)
judge('judgesad_0b',SK[2],'#5C3A58','#8EE3C8','chef',True,False,True)
judge('judge_1a',SK[1],'#FFC94D','#FF9EC4','crown',False,False)
judge('judgesad_1a',SK[1],'#FFC94D','#FF9EC4','crown',False,False,True)
judge('judge_1b',SK[0],'#D9A070','#C9A7F2','crown',True,True)
judge('judgesad_1b',SK[0],'#D9A070','#C9A7F2','crown',True,True,True)
judge('judge_2a',SK[2],'#5C3A58','#FFE27A','bow',False,False)
judge('judgesad_2a',SK[2],'#5C3A58','#FFE27A','bow',False,False,True)
judge('judge_2b',SK[1],'#8B5A3C','#FFBE6B','beret',True,True)
judge('judgesad_2b',SK[1],'#8B5A3C','#FFBE6B','beret',True,True,True)

# ---------------- a score board on a stick
b='<rect x="118" y="150" width="24" height="110" rx="10" fill="#D9A070"%s/>'%st('#D9A070',4)
b+='<rect x="10" y="10" width="240" height="160" rx="34" fill="#FFF8EC" stroke="#C8B6DA" stroke-width="6"/>'
b+='<rect x="26" y="26" width="208" height="128" rx="24" fill="none" stroke="#FF9EC4" stroke-width="4" stroke-dasharray="10 10"/>'
b+='<ellipse cx="70" cy="40" rx="34" ry="10" fill="#FFFFFF" opacity="0.8"/>'
svg('score_board',260,260,b)

# ---------------- a bite: the scalloped stamp that takes a piece out of the cake
import math
pts=[]
n=9
for i in range(n*2):
    a=2*math.pi*i/(n*2)
    r=70 if i%2==0 else 60
    pts.append((80+r*math.cos(a),80+r*math.sin(a)))
d='M%.1f,%.1f '%pts[0]
for i in range(1,len(pts)+1):
    p=pts[i%len(pts)]
    q=pts[(i-1)%len(pts)]
    d+='Q%.1f,%.1f %.1f,%.1f '%((q[0]+p[0])/2*1.0+ (p[0]-80)*0.12,(q[1]+p[1])/2+(p[1]-80)*0.12,p[0],p[1])
d+='Z'
svg('bite_mark',160,160,'<path d="%s" fill="#FFF4E0"%s/>'%(d,st('#FFF4E0',4)))
# crumbs of a bite
b=''
import random
random.seed(3)
for i in range(9):
    x=20+random.random()*120; y=20+random.random()*120; r=6+random.random()*8
    c=['#FFE07A','#BE8660','#FFD3E5'][i%3]
    b+='<circle cx="%.0f" cy="%.0f" r="%.0f" fill="%s"%s/>'%(x,y,r,c,st(c,3))
svg('bite_crumbs',160,160,b)

# ---------------- the level-complete ribbon
defs=grad('rib','#FF7FAF',0,200)
b='<path d="M20,80 L120,80 L100,130 L120,180 L20,180 L50,130 Z" fill="#FF6F9E"%s/>'%st('#FF6F9E',5)
b+='<path d="M880,80 L780,80 L800,130 L780,180 L880,180 L850,130 Z" fill="#FF6F9E"%s/>'%st('#FF6F9E',5)
b+='<path d="M90,40 Q450,0 810,40 L810,150 Q450,110 90,150 Z" fill="url(#rib)"%s/>'%st('#FF7FAF',6)
b+='<path d="M130,60 Q450,28 770,60" fill="none" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round" opacity="0.6"/>'
svg('result_ribbon',900,200,b,defs)
